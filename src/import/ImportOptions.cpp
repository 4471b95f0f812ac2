#include "import/ImportOptions.h"

#include "core/Limits.h"
#include "core/NumberText.h"
#include "import/ColumnRef.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool ParseCharRange(std::string_view text, CharRange& range) {
    const auto parts = Split(text, '-');
    return parts.size() == 2 && ParseInt(parts[0], range.First) && ParseInt(parts[1], range.Last) &&
           range.Valid();
}

}  // namespace

std::optional<ColumnRange> ParseColumnRange(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto first = ParseColumn(parts[0]), last = ParseColumn(parts[1]);
    if (!first || !last || *last < *first) return std::nullopt;
    return ColumnRange{*first, *last};
}

std::optional<std::vector<size_t>> ParseColumnList(std::string_view text) {
    std::vector<size_t> columns;
    for (std::string_view part : Split(text, ',')) {
        const auto column = ParseColumn(part);
        if (!column) return std::nullopt;
        columns.push_back(*column);
    }
    return columns;
}

bool ParseFixedRanges(std::string_view text, CharRange& name, CharRange& answers) {
    bool gotName = false, gotAnswers = false;
    for (std::string_view part : Split(text, ',')) {
        if (part.starts_with("name="))
            gotName = ParseCharRange(part.substr(5), name);
        else if (part.starts_with("answers="))
            gotAnswers = ParseCharRange(part.substr(8), answers);
        else
            return false;
    }
    return gotName && gotAnswers;
}

std::string FixedRangesProblem(CharRange name, CharRange answers) {
    if (!name.Valid() || !answers.Valid()) return msg::kImportFixedNeedsRanges;
    const long long items = static_cast<long long>(answers.Last) - answers.First + 1;
    if (items > kMaxJumButir)
        return FormatMessage(msg::kImportFixedTooManyAnswers,
                             {FormatInt(answers.First), FormatInt(answers.Last), FormatInt(items),
                              FormatInt(kMaxJumButir)});
    if (name.First <= answers.Last && answers.First <= name.Last)
        return FormatMessage(msg::kImportFixedOverlap,
                             {FormatInt(name.First), FormatInt(name.Last), FormatInt(answers.First),
                              FormatInt(answers.Last)});
    return "";
}

}  // namespace nilara
