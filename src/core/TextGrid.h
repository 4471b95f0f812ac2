// A grid of text cells addressed by column and row, with fixed (header) rows
// and columns and column widths in pixels. Windows draw it and the report
// builders print it, so both always show the same text.
//
// Each row keeps its cells packed in one string (a length byte sequence and
// the text per cell), so a grid of a million one-letter rows stays small.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

class TextGrid {
  public:
    // Called once per change: with the cell's column and row for a single
    // cell written outside a bulk update, with -1, -1 for anything else (a
    // whole bulk update, a size change) once at its end.
    using ChangeListener = std::function<void(int col, int row)>;

    TextGrid(int colCount = 5, int rowCount = 5);

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    void SetColCount(int count);
    void SetRowCount(int count);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixed(int cols, int rows);

    // Cells outside the grid read as empty; writes outside it are ignored.
    std::string_view Cell(int col, int row) const;
    void SetCell(int col, int row, std::string_view text);
    // Every cell of a row, left to right (ColCount entries).
    std::vector<std::string_view> RowCells(int row) const;
    // The same into a caller's vector, which keeps its storage between rows.
    void RowCells(int row, std::vector<std::string_view>& cells) const;
    // Writes consecutive cells of one row from `startCol` on in one step
    // (cells past the last column are dropped).
    void SetCells(int row, int startCol, const std::vector<std::string_view>& cells);

    // Widths in pixels; columns without their own width use the default.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Bulk updates: listeners hear of the whole update once, at its end.
    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate();
    void SetListener(ChangeListener listener) { listener_ = std::move(listener); }

    // Makes room for this many rows without changing the grid, so that a
    // size the memory cannot hold fails before anything changed.
    void ReserveRows(int count) { rows_.reserve(static_cast<size_t>(std::max(count, 0))); }
    // Empties every cell of a row (the row keeps its place).
    void ClearRow(int row);
    // Inserts or removes whole rows, shifting the rows below.
    void InsertRow(int row);
    void DeleteRow(int row);

  private:
    void Changed(int col = -1, int row = -1);

    int colCount_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    std::vector<int> colWidths_;  // -1: default width
    std::vector<std::string> rows_;
    int updateDepth_ = 0;
    bool pending_ = false;
    ChangeListener listener_;
};

// RAII form of BeginUpdate / EndUpdate.
class GridUpdate {
  public:
    explicit GridUpdate(TextGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~GridUpdate() { grid_.EndUpdate(); }
    GridUpdate(const GridUpdate&) = delete;
    GridUpdate& operator=(const GridUpdate&) = delete;

  private:
    TextGrid& grid_;
};

// Empties every cell outside the fixed rows and columns, as one update;
// the fixed cells and the grid's size stay.
void ClearGridCells(TextGrid& grid);

}  // namespace nilara
