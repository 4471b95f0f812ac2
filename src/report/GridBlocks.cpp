#include "report/GridBlocks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/TextGrid.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {

namespace {

constexpr int kDefaultWidth = 10;

int WidthOf(const std::vector<int>& widths, int col) {
    return col < static_cast<int>(widths.size()) ? widths[col] : kDefaultWidth;
}

// " " + text right-aligned in the width + " ", shortened first when asked;
// written straight into the line (a report has millions of cells).
void AppendCell(std::string& line, std::string_view text, int width, bool shorten) {
    line += ' ';
    const size_t length = CharCount(text);
    const size_t field = width > 0 ? static_cast<size_t>(width) : 0;
    if (shorten && length > field) {
        const std::string shortened = ShortenText(text, width);  // rare: allocate only here
        const size_t shortenedLength = CharCount(shortened);
        if (shortenedLength < field) line.append(field - shortenedLength, ' ');
        line.append(shortened);
    } else {
        if (length < field) line.append(field - length, ' ');
        line.append(text);
    }
    line += ' ';
}

}  // namespace

void WriteGridBlocks(const TextGrid& grid, const std::vector<int>& widths, int lastRepeated,
                     bool shortenPaged, ReportText& memo) {
    const int cols = grid.ColCount();
    const int repeatedEnd = std::min(lastRepeated, cols - 1);  // last repeated column present
    int repeatedTotal = 0;
    for (int c = 0; c <= repeatedEnd; ++c) repeatedTotal += WidthOf(widths, c);

    // The blocks depend only on the widths, so every row stops at the same
    // column. The first block is always written, even when it holds only the
    // repeated columns; a block that takes no paged column ends the report.
    std::vector<std::pair<int, int>> blocks;  // [first, end) of the paged columns
    for (int first = lastRepeated + 1;;) {
        int total = repeatedTotal;
        int end = first;
        while (end < cols && total <= kBlockWidthLimit) {
            ++end;
            if (end < cols) total += WidthOf(widths, end);
        }
        blocks.emplace_back(first, end);
        if (end >= cols || end == first) break;
        first = end;
    }

    // Each row is read once and gives one line to every block.
    std::vector<ReportText> blockLines(blocks.size());
    std::vector<std::string_view> cells;
    std::string line;
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.RowCells(r, cells);
        for (size_t b = 0; b < blocks.size(); ++b) {
            line.clear();
            for (int c = 0; c <= repeatedEnd; ++c)
                AppendCell(line, cells[c], WidthOf(widths, c), true);
            for (int c = blocks[b].first; c < blocks[b].second; ++c)
                AppendCell(line, cells[c], WidthOf(widths, c), shortenPaged);
            blockLines[b].Add(line);
        }
    }
    for (const ReportText& lines : blockLines) {
        memo.Add(lines);
        memo.Add("");
        memo.Add("");
    }
}

}  // namespace nilara
