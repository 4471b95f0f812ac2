/*
 * Adapts a TextGrid to Qt's table model: model row and column are the grid's minus its fixed rows
 * and columns, and every cell and header is read from the grid on each call. A listener set on the
 * grid turns each change into a cell update, a header update, a full update or a reset when the
 * size changed. rows_ and cols_ keep the size the views last saw, so a change in size can be
 * detected. The destructor clears the listener so the grid does not call into a destroyed model.
 */
#include "ui/GridModel.h"

#include "ui/Colors.h"

namespace nilara::ui {

GridModel::GridModel(TextGrid& grid, StyleFunction style, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), style_(std::move(style)) {
    // The count is clamped to 0, so a grid made only of fixed rows gives an empty model rather
    // than a negative count.
    rows_ = std::max(grid_.RowCount() - grid_.FixedRows(), 0);
    cols_ = std::max(grid_.ColCount() - grid_.FixedCols(), 0);
    grid_.SetListener([this](int col, int row) { GridChanged(col, row); });
}

GridModel::~GridModel() {
    grid_.SetListener(nullptr);
}

void GridModel::GridChanged(int col, int row) {
    const int rows = std::max(grid_.RowCount() - grid_.FixedRows(), 0);
    const int cols = std::max(grid_.ColCount() - grid_.FixedCols(), 0);
    // The fast path covers one cell, with a non-negative position and an unchanged size. A
    // negative col or row falls through to the whole-grid update below.
    if (col >= 0 && row >= 0 && rows == rows_ && cols == cols_) {
        if (row < grid_.FixedRows() || col < grid_.FixedCols()) {
            // A cell in the fixed row is a column header, and a cell in the fixed column a row
            // header. The range up to max(rows, cols) covers either orientation.
            emit headerDataChanged(row < grid_.FixedRows() ? Qt::Horizontal : Qt::Vertical, 0,
                                   std::max(rows, cols));
        } else {
            const QModelIndex cell = IndexOf(col, row);
            emit dataChanged(cell, cell);
        }
        return;
    }
    // Rows or columns were added or removed, and only a reset tells the views the new size.
    if (rows != rows_ || cols != cols_) {
        // The grid has already changed; a reset makes the views ask again.
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
    } else {
        // The guard avoids index(-1, -1) on an empty model, which would not name a cell.
        if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, std::max(cols_ - 1, 0));
        emit headerDataChanged(Qt::Vertical, 0, std::max(rows_ - 1, 0));
    }
    // The single-cell path returns early, so only whole-grid changes and resets make views reapply
    // column widths.
    emit LayoutRefreshed();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = GridCol(index), row = GridRow(index);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // The text is read from the grid on every paint and decoded as UTF-8, and no copy is
            // cached in the model.
            const std::string_view text = grid_.Cell(col, row);
            return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
        }
        case Qt::BackgroundRole:
            return ToQColor(style_(col, row).background);
        case Qt::ForegroundRole:
            return ToQColor(style_(col, row).text);
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Headers always come from grid row 0 and grid column 0. For example, with one fixed column,
    // section 0 reads Cell(1, 0).
    const std::string_view text = orientation == Qt::Horizontal
                                      ? grid_.Cell(section + grid_.FixedCols(), 0)
                                      : grid_.Cell(0, section + grid_.FixedRows());
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace nilara::ui
