// Adapts a text grid to Qt's item views without an object per cell: the
// fixed row becomes the column headers, the fixed column the row headers,
// and every other cell is read from the grid when it is drawn.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "core/TextGrid.h"
#include "views/CellStyle.h"

namespace nilara::ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using StyleFunction = std::function<CellStyle(int col, int row)>;

    GridModel(TextGrid& grid, StyleFunction style, QObject* parent = nullptr);
    ~GridModel() override;

    TextGrid& Grid() { return grid_; }
    CellStyle Style(int col, int row) const { return style_(col, row); }
    // Grid coordinates of a model index.
    int GridCol(const QModelIndex& index) const { return index.column() + grid_.FixedCols(); }
    int GridRow(const QModelIndex& index) const { return index.row() + grid_.FixedRows(); }
    QModelIndex IndexOf(int col, int row) const {
        return index(row - grid_.FixedRows(), col - grid_.FixedCols());
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    // The grid's column widths may have changed.
    void LayoutRefreshed();

  private:
    void GridChanged(int col, int row);

    TextGrid& grid_;
    StyleFunction style_;
    int rows_ = 0;
    int cols_ = 0;
};

}  // namespace nilara::ui
