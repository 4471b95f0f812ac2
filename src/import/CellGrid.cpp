/*
 * Stores a sheet's cells as NUL-ended texts packed into TextBlocks, with each row's start (block
 * index in the high 32 bits, byte offset in the low) and cell count. The builder keeps empty cells
 * and rows only as counts, writes them when content follows, and checks the limits at that moment.
 * Blocks double until they reach a megabyte; after that, an open row that no longer fits moves
 * whole to a new block, so every row lies within one block.
 */
#include "import/CellGrid.h"

#include <cstring>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

constexpr size_t kBlockBytes = 1 << 20;

}  // namespace

std::string_view CellGrid::Cell(size_t row, size_t col) const {
    // Walks the row from its start, so each lookup costs a pass over the cells before col.
    if (row >= RowCount() || col >= cellCount_[row]) return {};
    std::string_view found;
    ForEachCell(row, [&](size_t c, std::string_view cell) {
        if (c == col) found = cell;
    });
    return found;
}

std::vector<std::string_view> CellGrid::Row(size_t row) const {
    std::vector<std::string_view> cells;
    RowInto(row, cells);
    return cells;
}

void CellGrid::RowInto(size_t row, std::vector<std::string_view>& cells) const {
    cells.clear();
    ForEachCell(row, [&](size_t, std::string_view cell) { cells.push_back(cell); });
}

void CellGrid::ReleaseRowsBefore(size_t row) {
    if (row >= RowCount()) return;
    // Only blocks before the one holding row's start are freed, and released_ only grows, so each
    // block is freed once; if row 1000 starts block 3, blocks 0-2 go.
    const size_t block = rowStart_[row] >> 32;
    for (; released_ < block; ++released_) blocks_[released_].Free();
}

CellGridBuilder::CellGridBuilder(GridLimits limits) : limits_(limits) {
    // One empty block from the start, so blocks_.back() is always valid.
    grid_.blocks_.emplace_back();
}

void CellGridBuilder::MakeRoom(size_t bytes) {
    TextBlock& block = grid_.blocks_.back();
    // A small sheet's one block simply grows.
    if (block.size() + bytes <= block.capacity() || block.capacity() < kBlockBytes) return;
    // The open row moves whole to a fresh block (a row longer than a block
    // gets a block of its own that simply grows).
    const size_t start = rowOpen_ ? (grid_.rowStart_.back() & 0xFFFFFFFFu) : block.size();
    // A row starting at the block's front gains nothing by moving, so the block grows instead.
    if (start == 0) return;
    TextBlock next(std::max(kBlockBytes, block.size() - start + bytes));
    next.Append(std::string_view(block.data() + start, block.size() - start));
    // The moved tail is cut from the old block, whose size is now final and so counted into
    // stored_.
    block.Shrink(start);
    stored_ += block.size();
    grid_.blocks_.push_back(std::move(next));
    if (rowOpen_) grid_.rowStart_.back() = static_cast<uint64_t>(grid_.blocks_.size() - 1) << 32;
}

void CellGridBuilder::StoreRowStart() {
    if (rowOpen_) return;
    // Empty rows before a row with content are stored (they keep the row
    // numbers the user sees); empty rows at the end never are.
    if (rows_ + pendingRows_ + 1 > limits_.MaxRows)
        throw ImportError(FormatMessage(msg::kImportTooManyRows, FormatInt(limits_.MaxRows)));
    // Room is made first, so the start recorded below names the block the row's first byte goes
    // to.
    MakeRoom(1);
    const uint64_t here =
        (static_cast<uint64_t>(grid_.blocks_.size() - 1) << 32) | grid_.blocks_.back().size();
    // Pending empty rows share the new row's start; their cell count of 0 means it is never read
    // for them.
    for (; pendingRows_ > 0; --pendingRows_, ++rows_) {
        grid_.rowStart_.push_back(here);
        grid_.cellCount_.push_back(0);
    }
    grid_.rowStart_.push_back(here);
    grid_.cellCount_.push_back(0);
    rowOpen_ = true;
}

void CellGridBuilder::ThrowTooWide(size_t columns) const {
    throw ImportError(FormatMessage(
        msg::kImportTooManyColumns,
        {FormatInt(static_cast<long long>(columns)), FormatInt(static_cast<long long>(Row() + 1)),
         FormatInt(static_cast<long long>(limits_.MaxColumns))}));
}

void CellGridBuilder::FlushPendingCells(size_t more) {
    // The limit counts the deferred empty cells and the `more` about to come, so a row is refused
    // before anything is written.
    if (cells_ + pendingCells_ + more > limits_.MaxColumns) ThrowTooWide(Column() + more);
    StoreRowStart();
    MakeRoom(pendingCells_);
    if (pendingCells_) std::memset(grid_.blocks_.back().Extend(pendingCells_), 0, pendingCells_);
    cells_ += pendingCells_;
    pendingCells_ = 0;
}

void CellGridBuilder::AddCell(std::string_view text) {
    if (text.empty()) {
        // Only counted: if nothing follows in this row, EndRow drops it.
        ++pendingCells_;
        return;
    }
    if (pendingCells_ > 0 || !rowOpen_ || cells_ >= limits_.MaxColumns) FlushPendingCells(1);
    MakeRoom(text.size() + 1);
    TextBlock& block = grid_.blocks_.back();
    if (text.size() == 1 && text[0] != '\0') {
        block.Push(text[0]);
    } else if (text.find('\0') == std::string_view::npos) {
        block.Append(text);
    } else {
        // A NUL would end the cell early; no sheet means one.
        for (char c : text)
            if (c != '\0') block.Push(c);
    }
    block.Push('\0');
    ++cells_;
}

void CellGridBuilder::AddRow(const std::vector<std::string_view>& cells) {
    size_t n = cells.size();
    while (n > 0 && cells[n - 1].empty()) --n;
    size_t bytes = n;
    for (size_t c = 0; c < n; ++c) bytes += cells[c].size();
    if (n > 0) {
        if (n > limits_.MaxColumns) ThrowTooWide(n);
        StoreRowStart();
        MakeRoom(bytes);
        char* out = grid_.blocks_.back().Extend(bytes);
        // A local pointer: the char stores would otherwise make the compiler
        // reload the vector's for every cell.
        const std::string_view* cell = cells.data();
        for (const std::string_view* end = cell + n; cell != end; ++cell) {
            if (cell->size() == 1) {
                *out++ = (*cell)[0];  // most cells: spare memcpy its call
            } else {
                std::memcpy(out, cell->data(), cell->size());
                out += cell->size();
            }
            *out++ = '\0';
        }
        // Assigned, not added, since the row must hold no cells yet.
        cells_ = n;
    }
    EndRow();
}

void CellGridBuilder::AddRepeatedCell(std::string_view text, size_t count) {
    if (count == 0) return;
    if (text.empty()) {
        AddEmptyCells(count);
        return;
    }
    FlushPendingCells(count);  // refuses a repeat beyond the columns first
    for (size_t i = 0; i < count; ++i) AddCell(text);
}

void CellGridBuilder::SkipToColumn(size_t column) {
    if (column > Column()) pendingCells_ += column - Column();
}

void CellGridBuilder::EndRow() {
    if (rowOpen_) {
        grid_.cellCount_.back() = static_cast<uint32_t>(cells_);
        if (cells_ > grid_.columns_) grid_.columns_ = cells_;
        ++rows_;
    } else {
        // A row with nothing stored becomes a pending empty row, and any pending cells are
        // dropped.
        ++pendingRows_;
    }
    rowOpen_ = false;
    cells_ = 0;
    pendingCells_ = 0;
}

void CellGridBuilder::RepeatLastRow(size_t count) {
    if (count == 0) return;
    // With no row stored yet, or an empty last row, the copies are just more pending empty rows.
    if (pendingRows_ > 0 || rows_ == 0) {
        pendingRows_ += count;  // the last row was empty
        return;
    }
    if (rows_ + count > limits_.MaxRows)
        throw ImportError(FormatMessage(msg::kImportTooManyRows, FormatInt(limits_.MaxRows)));
    const uint32_t cells = grid_.cellCount_.back();
    const char* start = grid_.RowText(rows_ - 1);
    // The row just ended is the last block's tail; it is copied out first because Append may
    // reallocate the block and leave start dangling.
    const std::string row(start, grid_.blocks_.back().data() + grid_.blocks_.back().size() - start);
    for (size_t i = 0; i < count; ++i) {
        MakeRoom(row.size());
        TextBlock& block = grid_.blocks_.back();
        grid_.rowStart_.push_back((static_cast<uint64_t>(grid_.blocks_.size() - 1) << 32) |
                                  block.size());
        grid_.cellCount_.push_back(cells);
        block.Append(row);
        ++rows_;
    }
}

void CellGridBuilder::SkipToRow(size_t row) {
    // A row with only pending cells ends as an empty row; then, at Row() 3, SkipToRow(7) adds 4
    // pending rows.
    if (rowOpen_ || cells_ > 0 || pendingCells_ > 0) EndRow();
    if (row > Row()) pendingRows_ += row - Row();
}

CellGrid CellGridBuilder::Finish() {
    // Pending empty rows at the end are never stored, and the grid is moved out of the builder.
    if (rowOpen_) EndRow();
    return std::move(grid_);
}

}  // namespace nilara
