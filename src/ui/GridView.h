// The grid of every window: a table view over a GridModel whose cells are
// painted by the style the window's logic gives, headers in the header
// colour, column widths from the grid.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include "ui/GridModel.h"

namespace nilara::ui {

class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class GridView : public QTableView {
    Q_OBJECT
  public:
    GridView(TextGrid& grid, GridModel::StyleFunction style, QWidget* parent = nullptr);

    GridModel* Model() const { return model_; }
    // Column widths and header texts from the grid.
    void ApplyLayout();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    GridModel* model_;
    QWidget* corner_ = nullptr;
};

}  // namespace nilara::ui
