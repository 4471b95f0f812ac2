#include "import/CellGrid.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"

namespace nilara {

std::string_view CellGrid::Cell(size_t row, size_t col) const {
    if (row >= RowCount() || col >= cellCount_[row]) return {};
    const char* p = text_.data() + rowStart_[row];
    for (size_t c = 0; c < col; ++c) p += std::string_view(p).size() + 1;
    return std::string_view(p);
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

void CellGridBuilder::StoreRowStart() {
    if (rowOpen_) return;
    // Empty rows before a row with content are stored (they keep the row
    // numbers the user sees); empty rows at the end never are.
    if (rows_ + pendingRows_ + 1 > limits_.MaxRows)
        throw ImportError(FormatMessage(msg::kImportTooManyRows, FormatInt(limits_.MaxRows)));
    for (; pendingRows_ > 0; --pendingRows_, ++rows_) {
        grid_.rowStart_.push_back(grid_.text_.size());
        grid_.cellCount_.push_back(0);
    }
    grid_.rowStart_.push_back(grid_.text_.size());
    grid_.cellCount_.push_back(0);
    rowOpen_ = true;
}

void CellGridBuilder::FlushPendingCells(size_t more) {
    if (cells_ + pendingCells_ + more > limits_.MaxColumns)
        throw ImportError(FormatMessage(msg::kImportTooManyColumns,
                                        {FormatInt(static_cast<long long>(Column() + more)),
                                         FormatInt(static_cast<long long>(Row() + 1)),
                                         FormatInt(static_cast<long long>(limits_.MaxColumns))}));
    StoreRowStart();
    grid_.text_.append(pendingCells_, '\0');
    cells_ += pendingCells_;
    pendingCells_ = 0;
}

void CellGridBuilder::AddCell(std::string_view text) {
    if (text.empty()) {
        ++pendingCells_;
        return;
    }
    if (pendingCells_ > 0 || !rowOpen_ || cells_ >= limits_.MaxColumns) FlushPendingCells(1);
    // A NUL would end the cell early; no sheet means one.
    if (text.find('\0') == std::string_view::npos) {
        grid_.text_.append(text);
    } else {
        for (char c : text)
            if (c != '\0') grid_.text_ += c;
    }
    grid_.text_ += '\0';
    ++cells_;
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
        ++pendingRows_;
    }
    rowOpen_ = false;
    cells_ = 0;
    pendingCells_ = 0;
}

void CellGridBuilder::RepeatLastRow(size_t count) {
    if (count == 0) return;
    if (pendingRows_ > 0 || rows_ == 0) {
        pendingRows_ += count;  // the last row was empty
        return;
    }
    if (rows_ + count > limits_.MaxRows)
        throw ImportError(FormatMessage(msg::kImportTooManyRows, FormatInt(limits_.MaxRows)));
    const size_t start = grid_.rowStart_.back();
    const size_t length = grid_.text_.size() - start;
    const uint32_t cells = grid_.cellCount_.back();
    grid_.text_.reserve(grid_.text_.size() + length * count);
    const char* row = grid_.text_.data() + start;
    for (size_t i = 0; i < count; ++i) {
        grid_.rowStart_.push_back(grid_.text_.size());
        grid_.cellCount_.push_back(cells);
        grid_.text_.append(row, length);
        ++rows_;
    }
}

void CellGridBuilder::SkipToRow(size_t row) {
    if (rowOpen_ || cells_ > 0 || pendingCells_ > 0) EndRow();
    if (row > Row()) pendingRows_ += row - Row();
}

CellGrid CellGridBuilder::Finish() {
    if (rowOpen_) EndRow();
    return std::move(grid_);
}

}  // namespace nilara
