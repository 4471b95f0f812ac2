#include "report/GridBlocks.h"

#include <algorithm>
#include <cstring>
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

// Padding is written 16 spaces at a time and the line moves on by what
// the cell needs.
constexpr size_t kPadStep = 16;
constexpr char kSpaces[kPadStep + 1] = "                ";

// The bytes WriteCell may need for a cell beyond its text: its two spaces,
// the padding written in whole steps, and "..." for a text shortened to a
// width below 3.
size_t CellRoom(int width) {
    return static_cast<size_t>(std::max(width, 0)) + kPadStep + 5;
}

char* WritePadding(char* out, size_t count) {
    if (count <= kPadStep) {
        std::memcpy(out, kSpaces, kPadStep);
        return out + count;
    }
    return std::fill_n(out, count, ' ');
}

char* WriteBytes(char* out, std::string_view text) {
    // Most cells are one letter or a short number.
    if (text.size() == 1) {
        *out = text[0];
    } else if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    return out + text.size();
}

// " " + text right-aligned in the width + " ", shortened first when asked;
// written straight into the line (a report has millions of cells), which
// has the text's size and CellRoom bytes of room at `out`. Returns the end
// of what it wrote.
char* WriteCell(char* out, std::string_view text, int width, bool shorten) {
    *out++ = ' ';
    const size_t length = CharCount(text);
    const size_t field = width > 0 ? static_cast<size_t>(width) : 0;
    if (shorten && length > field) {
        const std::string shortened = ShortenText(text, width);  // rare: allocate only here
        const size_t shortenedLength = CharCount(shortened);
        if (shortenedLength < field) out = WritePadding(out, field - shortenedLength);
        out = WriteBytes(out, shortened);
    } else {
        if (length < field) out = WritePadding(out, field - length);
        out = WriteBytes(out, text);
    }
    *out++ = ' ';
    return out;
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

    // Each row is read once and gives one line to every block. The repeated
    // columns open the row's buffer, written once; each block writes its
    // cells after them. Each block's lines go into their own text, which the
    // report then takes over without copying.
    std::vector<int> width(std::max(cols, 0));
    size_t cellsRoom = 0;
    for (int c = 0; c < cols; ++c) {
        width[c] = WidthOf(widths, c);
        cellsRoom += CellRoom(width[c]);
    }
    std::vector<ReportText> blockLines(blocks.size());
    std::vector<std::string_view> cells;
    std::string buffer;
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.RowCells(r, cells);
        size_t room = cellsRoom;
        for (const std::string_view text : cells) room += text.size();
        if (buffer.size() < room) buffer.resize(std::max(room, buffer.size() * 2));
        char* const start = buffer.data();
        char* repeatedEndAt = start;
        for (int c = 0; c <= repeatedEnd; ++c)
            repeatedEndAt = WriteCell(repeatedEndAt, cells[c], width[c], true);
        for (size_t b = 0; b < blocks.size(); ++b) {
            char* out = repeatedEndAt;
            for (int c = blocks[b].first; c < blocks[b].second; ++c)
                out = WriteCell(out, cells[c], width[c], shortenPaged);
            blockLines[b].Add(std::string_view(start, static_cast<size_t>(out - start)));
        }
    }
    for (ReportText& lines : blockLines) {
        memo.Add(std::move(lines));
        memo.Add("");
        memo.Add("");
    }
}

}  // namespace nilara
