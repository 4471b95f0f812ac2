#include "import/FixedWidthReader.h"

#include <vector>

#include "core/Utf8Text.h"

namespace nilara {

namespace {

// The byte offset of each character of `line` (and of its end).
std::vector<size_t> CharStarts(std::string_view line) {
    std::vector<size_t> starts;
    char32_t cp;
    for (size_t i = 0; i < line.size();) {
        starts.push_back(i);
        const size_t n = DecodeUtf8(line, i, cp);
        i += n ? n : 1;
    }
    starts.push_back(line.size());
    return starts;
}

std::string_view Chars(std::string_view line, const std::vector<size_t>& starts, size_t first,
                       size_t last) {
    const size_t count = starts.size() - 1;
    if (first >= count) return {};
    if (last > count) last = count;
    return line.substr(starts[first], starts[last] - starts[first]);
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
        const std::vector<size_t> starts = CharStarts(line);
        grid.AddCell(Chars(line, starts, name.First - 1, name.Last));
        for (int p = answers.First - 1; p < answers.Last; ++p)
            grid.AddCell(Chars(line, starts, p, p + 1));
        grid.EndRow();
    }
    return grid.Finish();
}

}  // namespace nilara
