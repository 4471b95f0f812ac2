// A sheet as a grid of text cells, compact enough for a million rows: every
// cell's text in one buffer, each ended by a NUL byte, and where each row
// starts. Trailing empty cells of a row and trailing empty rows are never
// stored, so a sheet that claims a million blank columns or rows costs
// nothing; rows of different lengths read as padded with empty cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

// Sizes beyond which a sheet is refused (spreadsheets stop at 16,384
// columns; the rows leave room for a header, a key and a few title rows).
struct GridLimits {
    size_t MaxColumns = 16384;
    size_t MaxRows = 10'000'100;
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
        const char* p = text_.data() + rowStart_[row];
        for (size_t c = 0, n = cellCount_[row]; c < n; ++c) {
            const std::string_view cell(p);
            f(c, cell);
            p += cell.size() + 1;
        }
    }

    // The stored cells of `row`.
    std::vector<std::string_view> Row(size_t row) const;
    // The same into a vector kept by the caller (no allocation per row).
    void RowInto(size_t row, std::vector<std::string_view>& cells) const;

  private:
    friend class CellGridBuilder;
    std::string text_;
    std::vector<uint64_t> rowStart_;
    std::vector<uint32_t> cellCount_;
    size_t columns_ = 0;
};

// Builds a grid cell by cell. Empty cells and rows are only counted until
// something follows them, and the limits are checked when they would be
// stored.
class CellGridBuilder {
  public:
    explicit CellGridBuilder(GridLimits limits = {}) : limits_(limits) {}

    // The 0-based row and column the next cell goes to.
    size_t Row() const { return rows_ + pendingRows_; }
    size_t Column() const { return cells_ + pendingCells_; }

    void AddCell(std::string_view text);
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

    CellGrid Finish();
    // Room for this many bytes of cell text (a reader that knows the size
    // of its input spares the buffer's doubling).
    void Reserve(size_t bytes) { grid_.text_.reserve(bytes); }

  private:
    void StoreRowStart();
    void FlushPendingCells(size_t more);

    GridLimits limits_;
    CellGrid grid_;
    size_t rows_ = 0;         // rows stored
    size_t pendingRows_ = 0;  // empty rows not yet stored
    size_t cells_ = 0;        // cells stored in the current row
    size_t pendingCells_ = 0;
    bool rowOpen_ = false;
};

}  // namespace nilara
