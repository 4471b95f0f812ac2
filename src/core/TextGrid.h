// A grid of text cells addressed by column and row, with fixed (header) rows
// and columns and column widths in pixels. Windows draw it and the report
// builders print it, so both always show the same text.
//
// Each row keeps its cells packed in one string (a length byte sequence and
// the text per cell), so a grid of a million one-letter rows stays small.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

// Where rows of a grid read their cells from some column on, instead of
// holding them (a million subjects' answers are not copied into the grid).
// What it reads must stay as it is while a grid holds the source.
class GridRowSource {
  public:
    virtual ~GridRowSource() = default;
    // Cell `col` of source row `index`.
    virtual std::string_view Cell(size_t index, int col) const = 0;
    // Cells [first, cells.size()) of source row `index`.
    virtual void Cells(size_t index, int first, std::vector<std::string_view>& cells) const = 0;
};

// Told before a grid's cells change (or the grid goes), while they are
// still as they were: what reads them later keeps its own copy then.
class GridWatcher {
  public:
    virtual void BeforeGridChange() = 0;

  protected:
    ~GridWatcher() = default;
};

class TextGrid {
  public:
    // Called once per change: with the cell's column and row for a single
    // cell written outside a bulk update, with -1, -1 for anything else (a
    // whole bulk update, a size change) once at its end.
    using ChangeListener = std::function<void(int col, int row)>;

    TextGrid(int colCount = 5, int rowCount = 5);
    // The watchers hear of a grid's end, of its cells replaced by an
    // assignment and of a move out of it; a copy starts without watchers.
    ~TextGrid();
    TextGrid(const TextGrid&) = default;
    TextGrid(TextGrid&&) noexcept = default;
    TextGrid& operator=(const TextGrid&) = default;
    TextGrid& operator=(TextGrid&&) noexcept = default;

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

    // Rows [firstRow, firstRow + count) read their cells from column
    // `firstCol` on from source rows 0 .. count - 1, until a write to one of
    // those cells gives the row its own copy; their cells left of `firstCol`
    // stay the grid's, those from `firstCol` on are dropped. Rows outside the
    // range that read from an earlier source get their own copy of it.
    void SetRowSource(std::shared_ptr<const GridRowSource> source, int firstCol, int firstRow,
                      int count);
    // The rows still reading from the source empty the cells it gave them.
    void DropRowSource();
    const GridRowSource* RowSource() const { return source_.get(); }

    // A watcher hears once, before the next change of any cell, of the row
    // or column count, or the grid's end; then it is no longer watching.
    // Watching changes nothing the grid shows.
    void Watch(GridWatcher* watcher) const { watchers_.list.push_back(watcher); }
    void Unwatch(GridWatcher* watcher) const;
    // The source row that row `row` reads from, or -1 when it holds its cells.
    long long SourceRow(int row) const {
        return Sourced(row) ? static_cast<long long>(sourceRows_[row]) : -1;
    }

  private:
    // Declared first, so that an assignment tells the watchers before any
    // cell of this grid is replaced.
    struct Watchers {
        Watchers() = default;
        Watchers(const Watchers&) {}
        Watchers(Watchers&& other) noexcept { other.Tell(); }
        Watchers& operator=(const Watchers&) {
            Tell();
            return *this;
        }
        Watchers& operator=(Watchers&& other) noexcept {
            Tell();
            other.Tell();
            return *this;
        }
        ~Watchers() = default;
        void Tell();
        std::vector<GridWatcher*> list;
    };
    mutable Watchers watchers_;

    static constexpr uint32_t kOwnRow = UINT32_MAX;
    bool Sourced(int row) const {
        return row >= 0 && static_cast<size_t>(row) < sourceRows_.size() &&
               sourceRows_[row] != kOwnRow;
    }
    // A row reading from the source takes its cells as its own.
    void OwnRow(int row);
    // Before a change of what the grid shows.
    void Changing() {
        if (!watchers_.list.empty()) watchers_.Tell();
    }
    void Changed(int col = -1, int row = -1);

    int colCount_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    std::vector<int> colWidths_;  // -1: default width
    std::vector<std::string> rows_;
    // Per row: the source row it reads from, or kOwnRow (empty: no source).
    std::vector<uint32_t> sourceRows_;
    std::shared_ptr<const GridRowSource> source_;
    int sourceCol_ = 0;
    int sourceEnd_ = 0;  // the source's cells from here on were dropped with their columns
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
