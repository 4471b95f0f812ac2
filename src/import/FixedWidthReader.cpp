#include "import/FixedWidthReader.h"

#include "core/Utf8Text.h"

namespace nilara {

namespace {

// The byte offset `count` characters after `at`, or the line's end. The line
// is walked as far as the positions asked for and nothing is kept per
// character, so a long line costs no more than its bytes.
size_t Advance(std::string_view line, size_t at, size_t count) {
    char32_t cp;
    for (; count > 0 && at < line.size(); --count) {
        const size_t n = DecodeUtf8(line, at, cp);
        at += n ? n : 1;
    }
    return at;
}

// Characters `first` to `last` (1-based, both included) of `line`.
std::string_view Chars(std::string_view line, CharRange range) {
    const size_t start = Advance(line, 0, static_cast<size_t>(range.First - 1));
    const size_t end = Advance(line, start, static_cast<size_t>(range.Last - range.First + 1));
    return line.substr(start, end - start);
}

}  // namespace

CellGrid ReadFixedWidth(std::string_view text, CharRange name, CharRange answers,
                        GridLimits limits) {
    CellGridBuilder grid(limits);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        grid.AddCell(Chars(line, name));
        size_t at = Advance(line, 0, static_cast<size_t>(answers.First - 1));
        for (int p = answers.First - 1; p < answers.Last; ++p) {
            const size_t next = Advance(line, at, 1);
            grid.AddCell(line.substr(at, next - at));
            at = next;
        }
        grid.EndRow();
    }
    return grid.Finish();
}

}  // namespace nilara
