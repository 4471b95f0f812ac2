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

// A grid's printed copy: the blocks of columns and each column's width,
// and each block's lines made from the grid's rows when they are read.
// Before the grid changes, every block's lines are made and kept.
class GridPrint : public GridWatcher {
  public:
    GridPrint(const TextGrid& grid, const std::vector<int>& widths, int lastRepeated,
              bool shortenPaged)
        : grid_(&grid), rows_(grid.RowCount()), shortenPaged_(shortenPaged) {
        const int cols = grid.ColCount();
        repeatedEnd_ = std::min(lastRepeated, cols - 1);  // last repeated column present
        int repeatedTotal = 0;
        for (int c = 0; c <= repeatedEnd_; ++c) repeatedTotal += WidthOf(widths, c);
        // The blocks depend only on the widths, so every row stops at the
        // same column. The first block is always written, even when it holds
        // only the repeated columns; a block that takes no paged column ends
        // the report.
        for (int first = lastRepeated + 1;;) {
            int total = repeatedTotal;
            int end = first;
            while (end < cols && total <= kBlockWidthLimit) {
                ++end;
                if (end < cols) total += WidthOf(widths, end);
            }
            blocks_.emplace_back(first, end);
            if (end >= cols || end == first) break;
            first = end;
        }
        width_.resize(std::max(cols, 0));
        for (int c = 0; c < cols; ++c) {
            width_[c] = WidthOf(widths, c);
            cellsRoom_ += CellRoom(width_[c]);
        }
    }
    ~GridPrint() {
        if (grid_) grid_->Unwatch(this);
    }
    GridPrint(const GridPrint&) = delete;
    GridPrint& operator=(const GridPrint&) = delete;

    size_t Blocks() const { return blocks_.size(); }
    int Rows() const { return rows_; }

    // From now on the lines are made when read, until the grid changes.
    void Watch() { grid_->Watch(this); }

    // Every block's lines made and kept, each block in its own text.
    void Keep() {
        kept_.clear();
        kept_.resize(blocks_.size());
        std::vector<std::string_view> cells;
        std::string buffer;
        for (int r = 0; r < rows_; ++r) {
            grid_->RowCells(r, cells);
            for (size_t b = 0; b < blocks_.size(); ++b) kept_[b].Add(Format(cells, b, buffer));
        }
        grid_ = nullptr;
    }
    // A kept block's text, taken over (by a report that never reads the
    // grid later).
    ReportText TakeKept(size_t block) { return std::move(kept_[block]); }

    void BeforeGridChange() override { Keep(); }

    std::string_view Line(size_t block, int row, std::string& buffer) const {
        if (!grid_) return kept_[block].Line(row, buffer);
        // A row's cells are looked up once per line: one vector per thread
        // keeps its storage from line to line.
        thread_local std::vector<std::string_view> cells;
        grid_->RowCells(row, cells);
        return Format(cells, block, buffer);
    }

    // The characters of each block's longest line, found once for all.
    int Widest(size_t block) const {
        if (widest_.empty()) {
            widest_.assign(blocks_.size(), 0);
            if (!grid_) {
                for (size_t b = 0; b < blocks_.size(); ++b) widest_[b] = kept_[b].WidestLine();
            } else {
                std::vector<std::string_view> cells;
                std::vector<int> shown(width_.size());
                for (int r = 0; r < rows_; ++r) {
                    grid_->RowCells(r, cells);
                    for (size_t c = 0; c < width_.size(); ++c)
                        shown[c] =
                            ShownLength(cells[c], width_[c],
                                        shortenPaged_ || static_cast<int>(c) <= repeatedEnd_);
                    int repeated = 0;
                    for (int c = 0; c <= repeatedEnd_; ++c) repeated += shown[c];
                    for (size_t b = 0; b < blocks_.size(); ++b) {
                        int line = repeated;
                        for (int c = blocks_[b].first; c < blocks_[b].second; ++c) line += shown[c];
                        widest_[b] = std::max(widest_[b], line);
                    }
                }
            }
        }
        return widest_[block];
    }

  private:
    // " " + text right-aligned in the width + " ", in characters, as
    // WriteCell writes it.
    static int ShownLength(std::string_view text, int width, bool shorten) {
        const size_t field = width > 0 ? static_cast<size_t>(width) : 0;
        // A text no longer in bytes than the field is padded to it.
        if (text.size() <= field) return static_cast<int>(field) + 2;
        const size_t length = CharCount(text);
        if (length <= field) return static_cast<int>(field) + 2;
        // ShortenText keeps width - 3 characters and "...", or "..." alone.
        if (shorten) return std::max(width, 3) + 2;
        return static_cast<int>(length) + 2;
    }

    // The line of block `block` of a row with these cells, in `buffer`.
    std::string_view Format(const std::vector<std::string_view>& cells, size_t block,
                            std::string& buffer) const {
        size_t room = cellsRoom_;
        for (const std::string_view text : cells) room += text.size();
        if (buffer.size() < room) buffer.resize(std::max(room, buffer.size() * 2));
        char* const start = buffer.data();
        char* out = start;
        for (int c = 0; c <= repeatedEnd_; ++c) out = WriteCell(out, cells[c], width_[c], true);
        for (int c = blocks_[block].first; c < blocks_[block].second; ++c)
            out = WriteCell(out, cells[c], width_[c], shortenPaged_);
        return std::string_view(start, static_cast<size_t>(out - start));
    }

    const TextGrid* grid_;
    int rows_;
    bool shortenPaged_;
    int repeatedEnd_ = -1;
    std::vector<std::pair<int, int>> blocks_;  // [first, end) of the paged columns
    std::vector<int> width_;
    size_t cellsRoom_ = 0;
    std::vector<ReportText> kept_;
    mutable std::vector<int> widest_;
};

// The lines of one block of a grid's printed copy.
class GridBlockLines : public LineSource {
  public:
    GridBlockLines(std::shared_ptr<GridPrint> print, size_t block)
        : print_(std::move(print)), block_(block) {}
    int Count() const override { return print_->Rows(); }
    std::string_view Line(int index, std::string& buffer) const override {
        return print_->Line(block_, index, buffer);
    }
    int Widest() const override { return print_->Widest(block_); }

  private:
    std::shared_ptr<GridPrint> print_;
    size_t block_;
};

}  // namespace

void WriteGridBlocks(const TextGrid& grid, const std::vector<int>& widths, int lastRepeated,
                     bool shortenPaged, ReportText& memo) {
    auto print = std::make_shared<GridPrint>(grid, widths, lastRepeated, shortenPaged);
    // The lines of a grid whose rows read from elsewhere (the editor's
    // answers), which it is not told of changing, are made at once.
    const bool atOnce = grid.RowSource() != nullptr;
    if (atOnce)
        print->Keep();
    else
        print->Watch();
    for (size_t b = 0; b < print->Blocks(); ++b) {
        if (atOnce)
            memo.Add(print->TakeKept(b));
        else
            memo.Add(std::make_shared<GridBlockLines>(print, b));
        memo.Add("");
        memo.Add("");
    }
}

}  // namespace nilara
