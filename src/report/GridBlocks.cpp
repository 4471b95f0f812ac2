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

// " " + text right-aligned in the width + " ".
void AppendCell(std::string& line, std::string_view text, int width, bool shorten) {
    line += ' ';
    line += shorten ? PadLeftChars(ShortenText(text, width), width) : PadLeftChars(text, width);
    line += ' ';
}

}  // namespace

void WriteGridBlocks(const TextGrid& grid, const std::vector<int>& widths, int lastRepeated,
                     bool shortenPaged, ReportText& memo) {
    const int cols = grid.ColCount();
    const int repeatedEnd = std::min(lastRepeated, cols - 1);  // last repeated column present
    int repeatedTotal = 0;
    for (int c = 0; c <= repeatedEnd; ++c) repeatedTotal += WidthOf(widths, c);

    // The first block is always written, even when it holds only the
    // repeated columns; a block that takes no paged column ends the report.
    int first = lastRepeated + 1;
    std::string line;
    while (true) {
        // The block's columns depend only on the widths, so every row stops at
        // the same column.
        int total = repeatedTotal;
        int end = first;
        while (end < cols && total <= kBlockWidthLimit) {
            ++end;
            if (end < cols) total += WidthOf(widths, end);
        }
        for (int r = 0; r < grid.RowCount(); ++r) {
            const std::vector<std::string_view> cells = grid.RowCells(r);
            line.clear();
            for (int c = 0; c <= repeatedEnd; ++c) AppendCell(line, cells[c], WidthOf(widths, c), true);
            for (int c = first; c < end; ++c)
                AppendCell(line, cells[c], WidthOf(widths, c), shortenPaged);
            memo.Add(line);
        }
        memo.Add("");
        memo.Add("");
        if (end >= cols || end == first) break;
        first = end;
    }
}

}  // namespace nilara
