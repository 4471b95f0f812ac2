#include "core/TextGrid.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace nilara {

namespace {

// A packed row is a sequence of cells, each a length in base-128 digits (the
// high bit set on every digit but the last) followed by the text.
size_t ReadLength(const std::string& row, size_t& pos) {
    size_t length = 0;
    int shift = 0;
    while (pos < row.size()) {
        const auto byte = static_cast<unsigned char>(row[pos++]);
        length |= static_cast<size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
        shift += 7;
    }
    return length;
}

// Writes a length at `out`; returns the end of what it wrote.
char* WriteLength(char* out, size_t length) {
    while (length >= 0x80) {
        *out++ = static_cast<char>((length & 0x7f) | 0x80);
        length >>= 7;
    }
    *out++ = static_cast<char>(length);
    return out;
}

void WriteLength(std::string& out, size_t length) {
    char digits[sizeof(size_t) * 8 / 7 + 1];
    out.append(digits, WriteLength(digits, length));
}

// How many bytes WriteLength writes for this length.
size_t LengthBytes(size_t length) {
    size_t bytes = 1;
    for (; length >= 0x80; length >>= 7) ++bytes;
    return bytes;
}

// Byte range [begin, end) of cell `col` in a packed row, or begin == npos
// when the row holds fewer cells.
struct CellSpan {
    size_t headerBegin = std::string::npos;
    size_t textBegin = 0;
    size_t textEnd = 0;
};

CellSpan FindCell(const std::string& row, int col) {
    size_t pos = 0;
    for (int c = 0; pos < row.size(); ++c) {
        const size_t header = pos;
        const size_t length = ReadLength(row, pos);
        if (c == col) return {header, pos, pos + length};
        pos += length;
    }
    return {};
}

int CellsIn(const std::string& row) {
    size_t pos = 0;
    int cells = 0;
    while (pos < row.size()) {
        pos += ReadLength(row, pos);
        ++cells;
    }
    return cells;
}

// Drops the cells from `col` on.
void TruncateRow(std::string& row, int col) {
    const CellSpan span = FindCell(row, col);
    if (span.headerBegin != std::string::npos) row.resize(span.headerBegin);
}

// How many of the first `count` cells a packed row keeps: trailing empty
// cells are left out.
int PackedCells(const std::vector<std::string_view>& cells, int count) {
    int last = count;
    while (last > 0 && cells[last - 1].empty()) --last;
    return last;
}

size_t PackedSize(const std::vector<std::string_view>& cells, int last) {
    size_t size = 0;
    for (int c = 0; c < last; ++c) size += LengthBytes(cells[c].size()) + cells[c].size();
    return size;
}

// Writes the first `last` cells packed at `out` (PackedSize bytes).
void Pack(char* out, const std::vector<std::string_view>& cells, int last) {
    for (int c = 0; c < last; ++c) {
        const std::string_view text = cells[c];
        out = WriteLength(out, text.size());
        // Most cells are a single letter.
        if (text.size() == 1) {
            *out++ = text[0];
        } else if (!text.empty()) {
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        }
    }
}

}  // namespace

TextGrid::TextGrid(int colCount, int rowCount) : colCount_(std::max(colCount, 0)) {
    rows_.resize(std::max(rowCount, 0));
    colWidths_.assign(colCount_, -1);
}

TextGrid::~TextGrid() {
    Changing();
}

void TextGrid::Watchers::Tell() {
    // A watcher may read the grid and stops watching: the list is emptied
    // first.
    std::vector<GridWatcher*> told;
    told.swap(list);
    for (GridWatcher* watcher : told) watcher->BeforeGridChange();
}

void TextGrid::Unwatch(GridWatcher* watcher) const {
    auto& list = watchers_.list;
    list.erase(std::remove(list.begin(), list.end(), watcher), list.end());
}

void TextGrid::SetColCount(int count) {
    count = std::max(count, 0);
    if (count == colCount_) return;
    Changing();
    if (count < colCount_) {
        for (auto& row : rows_) TruncateRow(row, count);
        sourceEnd_ = std::min(sourceEnd_, count);
    }
    colCount_ = count;
    colWidths_.resize(count, -1);
    Changed();
}

void TextGrid::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count == RowCount()) return;
    Changing();
    rows_.resize(count);
    if (static_cast<size_t>(count) * 4 < rows_.capacity()) rows_.shrink_to_fit();
    if (!sourceRows_.empty()) sourceRows_.resize(count, kOwnRow);
    Changed();
}

void TextGrid::SetFixed(int cols, int rows) {
    fixedCols_ = std::max(cols, 0);
    fixedRows_ = std::max(rows, 0);
    Changed();
}

std::string_view TextGrid::Cell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) return {};
    if (col >= sourceCol_ && Sourced(row))
        return col < sourceEnd_ ? source_->Cell(sourceRows_[row], col) : std::string_view();
    const std::string& packed = rows_[row];
    const CellSpan span = FindCell(packed, col);
    if (span.headerBegin == std::string::npos) return {};
    return std::string_view(packed).substr(span.textBegin, span.textEnd - span.textBegin);
}

std::vector<std::string_view> TextGrid::RowCells(int row) const {
    std::vector<std::string_view> cells;
    RowCells(row, cells);
    return cells;
}

void TextGrid::RowCells(int row, std::vector<std::string_view>& cells) const {
    cells.resize(colCount_);
    int c = 0;
    if (row >= 0 && row < RowCount()) {
        const std::string& packed = rows_[row];
        const char* data = packed.data();
        size_t pos = 0;
        for (; c < colCount_ && pos < packed.size(); ++c) {
            const auto first = static_cast<unsigned char>(data[pos]);
            // Most cells are short: a length below 128 is one byte.
            const size_t length = first < 0x80 ? (++pos, first) : ReadLength(packed, pos);
            cells[c] = std::string_view(data + pos, length);
            pos += length;
        }
    }
    std::fill(cells.begin() + c, cells.end(), std::string_view());
    if (sourceCol_ < colCount_ && Sourced(row)) {
        source_->Cells(sourceRows_[row], sourceCol_, cells);
        if (sourceEnd_ < colCount_)
            std::fill(cells.begin() + std::max(sourceEnd_, sourceCol_), cells.end(),
                      std::string_view());
    }
}

void TextGrid::SetCell(int col, int row, std::string_view text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) return;
    Changing();
    if (col >= sourceCol_ && Sourced(row)) OwnRow(row);
    std::string& packed = rows_[row];
    const int present = CellsIn(packed);
    if (col >= present) {
        if (text.empty()) return;  // cells past the end already read as empty
        for (int c = present; c < col; ++c) WriteLength(packed, 0);
        WriteLength(packed, text.size());
        packed.append(text);
    } else {
        const CellSpan span = FindCell(packed, col);
        std::string cell;
        WriteLength(cell, text.size());
        cell.append(text);
        packed.replace(span.headerBegin, span.textEnd - span.headerBegin, cell);
    }
    Changed(col, row);
}

void TextGrid::SetCells(int row, int startCol, const std::vector<std::string_view>& cells) {
    if (row < 0 || row >= RowCount() || startCol < 0 || startCol >= colCount_) return;
    Changing();
    const bool wholeRow = startCol == 0 && cells.size() >= static_cast<size_t>(colCount_);
    if (Sourced(row)) {
        if (wholeRow)
            sourceRows_[row] = kOwnRow;  // nothing of the source's cells is kept
        else
            OwnRow(row);
    }
    std::vector<std::string_view> merged;
    if (!wholeRow) {
        RowCells(row, merged);
        for (size_t i = 0; i < cells.size() && startCol + i < merged.size(); ++i)
            merged[startCol + i] = cells[i];
    }
    // A write of the whole row needs nothing of what the row held.
    const std::vector<std::string_view>& current = wholeRow ? cells : merged;
    const int last = PackedCells(current, colCount_);
    const size_t size = PackedSize(current, last);

    // The row's own storage takes the new text when it is large enough, not
    // far too large, and no cell points into it (a grid refilled with
    // rows like the last ones allocates nothing).
    std::string& target = rows_[row];
    const char* const held = target.data();
    bool inPlace = wholeRow && target.capacity() >= size && target.capacity() <= 2 * size + 64;
    for (int c = 0; inPlace && c < last; ++c)
        inPlace = current[c].empty() || std::less<>()(current[c].data(), held) ||
                  !std::less<>()(current[c].data(), held + target.capacity());
    std::string fresh;
    std::string& packed = inPlace ? target : fresh;
    packed.resize(size);
    Pack(packed.data(), current, last);
    if (!inPlace) target = std::move(fresh);  // the views point into the old text until here
    Changed();
}

void TextGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    Changed();
}

int TextGrid::ColWidth(int col) const {
    if (col < 0 || col >= colCount_ || colWidths_[col] < 0) return defaultColWidth_;
    return colWidths_[col];
}

void TextGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[col] = width;
    Changed();
}

void TextGrid::EndUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0 && pending_) {
        pending_ = false;
        if (listener_) listener_(-1, -1);
    }
}

void TextGrid::ClearRow(int row) {
    if (row < 0 || row >= RowCount() || (rows_[row].empty() && !Sourced(row))) return;
    Changing();
    if (Sourced(row)) sourceRows_[row] = kOwnRow;
    rows_[row].clear();
    Changed();
}

void TextGrid::InsertRow(int row) {
    row = std::clamp(row, 0, RowCount());
    Changing();
    rows_.insert(rows_.begin() + row, std::string());
    if (!sourceRows_.empty()) sourceRows_.insert(sourceRows_.begin() + row, kOwnRow);
    Changed();
}

void TextGrid::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    Changing();
    rows_.erase(rows_.begin() + row);
    if (!sourceRows_.empty()) sourceRows_.erase(sourceRows_.begin() + row);
    Changed();
}

void TextGrid::OwnRow(int row) {
    std::vector<std::string_view> cells;
    RowCells(row, cells);
    const int last = PackedCells(cells, colCount_);
    std::string packed(PackedSize(cells, last), '\0');
    Pack(packed.data(), cells, last);
    rows_[row] = std::move(packed);  // the views point into the old text until here
    sourceRows_[row] = kOwnRow;
}

void TextGrid::SetRowSource(std::shared_ptr<const GridRowSource> source, int firstCol, int firstRow,
                            int count) {
    Changing();
    firstRow = std::clamp(firstRow, 0, RowCount());
    count = source ? std::clamp(count, 0, RowCount() - firstRow) : 0;
    for (size_t r = 0; r < sourceRows_.size(); ++r)
        if (sourceRows_[r] != kOwnRow &&
            (static_cast<int>(r) < firstRow || static_cast<int>(r) >= firstRow + count))
            OwnRow(static_cast<int>(r));
    std::vector<uint32_t>().swap(sourceRows_);
    source_.reset();
    sourceCol_ = std::max(firstCol, 0);
    sourceEnd_ = colCount_;
    if (count > 0) {
        source_ = std::move(source);
        sourceRows_.assign(RowCount(), kOwnRow);
        for (int r = firstRow; r < firstRow + count; ++r) {
            std::string& packed = rows_[r];
            TruncateRow(packed, sourceCol_);
            packed.shrink_to_fit();  // a row's own copy of its cells goes
            sourceRows_[r] = static_cast<uint32_t>(r - firstRow);
        }
    }
    Changed();
}

void TextGrid::DropRowSource() {
    if (!source_) return;
    Changing();
    std::vector<uint32_t>().swap(sourceRows_);
    source_.reset();
    Changed();
}

void ClearGridCells(TextGrid& grid) {
    GridUpdate update(grid);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        if (grid.FixedCols() == 0) {
            grid.ClearRow(r);
            continue;
        }
        std::vector<std::string_view> cells = grid.RowCells(r);
        bool empty = true;
        for (int c = grid.FixedCols(); c < static_cast<int>(cells.size()); ++c)
            empty = empty && cells[c].empty();
        if (empty) continue;
        std::vector<std::string> fixed(
            cells.begin(), cells.begin() + std::min<size_t>(grid.FixedCols(), cells.size()));
        grid.ClearRow(r);
        std::vector<std::string_view> keep(fixed.begin(), fixed.end());
        grid.SetCells(r, 0, keep);
    }
}

void TextGrid::Changed(int col, int row) {
    if (updateDepth_ > 0) {
        pending_ = true;
        return;
    }
    if (listener_) listener_(col, row);
}

}  // namespace nilara
