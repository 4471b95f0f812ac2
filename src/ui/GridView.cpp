/*
 * A table view over a GridModel, whose cells CellDelegate paints with the style the window's logic
 * gives for each grid cell. ApplyLayout copies the row header width and column widths from the
 * grid, once at construction and again on each LayoutRefreshed. An event filter paints the corner
 * button with the grid's cell (0, 0). The view starts no cell editing, so subclasses take keys
 * themselves.
 */
#include "ui/GridView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>

#include "ui/Colors.h"

namespace nilara::ui {

namespace {
// One height serves for every row and for the column header.
constexpr int kRowHeight = 22;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    // The delegate is set only by GridView, whose model is a GridModel, so the static cast holds.
    const auto* model = static_cast<const GridModel*>(index.model());
    const int col = model->GridCol(index), row = model->GridRow(index);
    const CellStyle style = model->Style(col, row);
    const QRect rect = option.rect;

    // save and restore keep the clip, font and pen set here from leaking into the next cell's
    // paint.
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, ToQColor(style.background));
    QFont font = option.font;
    font.setBold(style.bold);
    // A size of 0 or less keeps the view's own font size.
    if (style.fontSize > 0) font.setPointSize(style.fontSize);
    painter->setFont(font);
    painter->setPen(ToQColor(style.text));
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    // Centred text starts left of a cell it is wider than, and is clipped.
    const int x = style.align == CellAlign::Center
                      ? rect.left() + TGlobal::CenterOffset(rect.width(), width)
                      : rect.left() + style.indent;
    // The text is centred vertically by the same offset as horizontal centring.
    const int y = rect.top() + TGlobal::CenterOffset(rect.height(), height);
    painter->drawText(QRect(x, y, width + 1, height), Qt::AlignLeft | Qt::AlignTop, text);

    // The focused cell gets a 2-pixel black frame instead of the selection tint, even when it is
    // also selected.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0, 0, 0), 2));
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    } else if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, QColor(0, 0, 128, 40));
    }
    painter->restore();
}

GridView::GridView(TextGrid& grid, GridModel::StyleFunction style, QWidget* parent)
    : QTableView(parent), model_(new GridModel(grid, std::move(style), this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    // No editor widget ever opens, so typing reaches keyPressEvent and the window's logic.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);

    const QString headerStyle =
        QStringLiteral(
            "QHeaderView::section { background-color: %1; color: black; font-weight: bold;"
            " border: 1px solid #7f7f7f; padding: 0px; }")
            .arg(ColorName(colors::kHeader));
    horizontalHeader()->setStyleSheet(headerStyle);
    verticalHeader()->setStyleSheet(headerStyle);
    QFont headerFont = font();
    headerFont.setPointSize(8);
    headerFont.setBold(true);
    horizontalHeader()->setFont(headerFont);
    verticalHeader()->setFont(headerFont);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(kRowHeight);

    // The top-left cell shows the grid's cell (0, 0).
    if (auto* button = findChild<QAbstractButton*>()) {
        corner_ = button;
        button->installEventFilter(this);
    }
    connect(model_, &GridModel::LayoutRefreshed, this, &GridView::ApplyLayout);
    ApplyLayout();
}

void GridView::ApplyLayout() {
    const TextGrid& grid = model_->Grid();
    // The row header is as wide as grid column 0, even when the grid has more fixed columns.
    verticalHeader()->setFixedWidth(grid.ColWidth(0));
    // Grid column c is model section c minus FixedCols. For example, with one fixed column, grid
    // column 1 sizes section 0.
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c)
        horizontalHeader()->resizeSection(c - grid.FixedCols(), grid.ColWidth(c));
    // The corner is repainted because cell (0, 0) may have changed with the layout.
    if (corner_) corner_->update();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true replaces the button's own painting entirely.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        const QRect rect = corner_->rect();
        painter.fillRect(rect, ToQColor(colors::kHeader));
        painter.setPen(QColor(0x7f, 0x7f, 0x7f));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.setFont(horizontalHeader()->font());
        const std::string_view text = model_->Grid().Cell(0, 0);
        painter.drawText(rect, Qt::AlignCenter, QString::fromUtf8(text.data(), int(text.size())));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace nilara::ui
