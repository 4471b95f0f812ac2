// A sheet as a grid of text cells, compact enough for a million rows: every
// cell's text ended by a NUL byte, in blocks of about a megabyte that hold
// whole rows, and where each row starts. Trailing empty cells of a row and
// trailing empty rows are never stored, so a sheet that claims a million
// blank columns or rows costs nothing; rows of different lengths read as
// padded with empty cells. An import that has coded some rows may give
// their blocks back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

// Sizes beyond which a sheet is refused (spreadsheets stop at 16,384
// columns; the rows leave room for a header, a key and a few title rows).
struct GridLimits {
    size_t MaxColumns = 16384;
    size_t MaxRows = 10'000'100;
    // One record of text or one row of a workbook's XML, in bytes: no sheet
    // has a row this long, and the reader holds a row whole.
    size_t MaxRowBytes = 64 << 20;
    // A workbook's shared strings, held while its sheet is read: room for a
    // unique name on every row the grid may have, and the text a part read
    // whole was once allowed.
    size_t MaxSharedStrings = 1 << 24;
    size_t MaxSharedTextBytes = 256 << 20;
    // The cell text one part of a workbook may make: this many bytes plus
    // this many times the part's XML read so far. XML spells out each cell at
    // greater length than its text; only repeated rows and cells, runs of
    // spaces and shared strings used again can make more.
    uint64_t CellTextFloor = 64 << 20;
    uint64_t CellTextPerXmlByte = 4;
};

// Bytes of cell text. Unlike a std::string it is not zero-filled as it
// grows, which for a large sheet is a pass over every byte saved.
class TextBlock {
  public:
    TextBlock() = default;
    explicit TextBlock(size_t capacity) { Reserve(capacity); }
    const char* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    // Room for `more` bytes at the end, taken at once; the caller fills them.
    char* Extend(size_t more) {
        if (size_ + more > capacity_) Reserve(std::max(size_ + more, capacity_ * 2));
        char* at = bytes_.get() + size_;
        size_ += more;
        return at;
    }
    void Append(std::string_view text) {
        if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
    }
    void Push(char c) { *Extend(1) = c; }
    void Shrink(size_t size) { size_ = size; }
    void Free() { *this = TextBlock(); }

  private:
    void Reserve(size_t capacity) {
        std::unique_ptr<char[]> bigger(new char[capacity ? capacity : 1]);
        if (size_) std::memcpy(bigger.get(), bytes_.get(), size_);
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0, capacity_ = 0;
};

class CellGrid {
  public:
    size_t RowCount() const { return rowStart_.size(); }
    // Cells stored in `row` (the row's last non-empty cell's column + 1).
    size_t CellCount(size_t row) const { return cellCount_[row]; }
    // The widest row's cell count.
    size_t ColumnCount() const { return columns_; }
    bool RowEmpty(size_t row) const { return cellCount_[row] == 0; }

    // The cell's text, empty beyond the row's stored cells.
    std::string_view Cell(size_t row, size_t col) const;

    // Calls f(col, text) for every stored cell of `row`, in order.
    template <class F>
    void ForEachCell(size_t row, F&& f) const {
        const char* p = RowText(row);
        for (size_t c = 0, n = cellCount_[row]; c < n; ++c) {
            // Most cells are one letter: spare strlen its call.
            const size_t length = p[0] == '\0' ? 0 : p[1] == '\0' ? 1 : std::strlen(p);
            f(c, std::string_view(p, length));
            p += length + 1;
        }
    }

    // The stored cells of `row`.
    std::vector<std::string_view> Row(size_t row) const;
    // The same into a vector kept by the caller (no allocation per row).
    void RowInto(size_t row, std::vector<std::string_view>& cells) const;

    // Frees the blocks that hold only rows before `row`; those rows must not
    // be read again.
    void ReleaseRowsBefore(size_t row);

  private:
    friend class CellGridBuilder;
    const char* RowText(size_t row) const {
        return blocks_[rowStart_[row] >> 32].data() + (rowStart_[row] & 0xFFFFFFFFu);
    }

    std::vector<TextBlock> blocks_;
    std::vector<uint64_t> rowStart_;  // block << 32 | offset
    std::vector<uint32_t> cellCount_;
    size_t columns_ = 0;
    size_t released_ = 0;  // blocks freed so far
};

// Builds a grid cell by cell. Empty cells and rows are only counted until
// something follows them, and the limits are checked when they would be
// stored.
class CellGridBuilder {
  public:
    explicit CellGridBuilder(GridLimits limits = {});

    // The 0-based row and column the next cell goes to.
    size_t Row() const { return rows_ + pendingRows_; }
    size_t Column() const { return cells_ + pendingCells_; }

    void AddCell(std::string_view text);
    // A whole row of cells without NUL bytes (as a reader of text has it),
    // faster than cell by cell; no cell of the row may have been added yet.
    void AddRow(const std::vector<std::string_view>& cells);
    void AddEmptyCells(size_t count) { pendingCells_ += count; }
    // `count` copies of a cell (a spreadsheet's repeated cell).
    void AddRepeatedCell(std::string_view text, size_t count);
    // Moves to `column` of the current row (cells in between are empty);
    // a column left of the current one is ignored.
    void SkipToColumn(size_t column);
    void EndRow();
    void AddEmptyRows(size_t count) { pendingRows_ += count; }
    // Repeats the row just ended `count` more times.
    void RepeatLastRow(size_t count);
    void SkipToRow(size_t row);

    // Bytes of cell text stored so far (each cell's text and its end).
    uint64_t Stored() const { return stored_ + grid_.blocks_.back().size(); }

    CellGrid Finish();

  private:
    void StoreRowStart();
    void FlushPendingCells(size_t more);
    [[noreturn]] void ThrowTooWide(size_t columns) const;
    // Room for `bytes` more in the current block, the open row moved to a
    // new block when it would not fit.
    void MakeRoom(size_t bytes);

    GridLimits limits_;
    CellGrid grid_;
    size_t rows_ = 0;         // rows stored
    size_t pendingRows_ = 0;  // empty rows not yet stored
    size_t cells_ = 0;        // cells stored in the current row
    size_t pendingCells_ = 0;
    bool rowOpen_ = false;
    uint64_t stored_ = 0;  // in the blocks before the last
};

}  // namespace nilara
