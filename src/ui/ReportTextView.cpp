#include "ui/ReportTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "report/ReportText.h"
#include "ui/Colors.h"

namespace nilara::ui {

ReportTextView::ReportTextView(const ReportText& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
    setFont(ReportFont(15));
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setCursor(Qt::IBeamCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
}

int ReportTextView::LineHeight() const {
    return QFontMetrics(font()).lineSpacing();
}

int ReportTextView::VisibleLines() const {
    return std::max(viewport()->height() / LineHeight(), 1);
}

int ReportTextView::LineAt(int y) const {
    const int line = verticalScrollBar()->value() + std::max(y, 0) / LineHeight();
    return std::clamp(line, 0, std::max(text_.Count() - 1, 0));
}

void ReportTextView::Reload() {
    widestLine_ = text_.WidestLine();
    anchor_ = cursor_ = 0;
    selecting_ = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void ReportTextView::UpdateScrollBars() {
    const int visible = VisibleLines();
    verticalScrollBar()->setRange(0, std::max(text_.Count() - visible + 1, 0));
    verticalScrollBar()->setPageStep(visible);
    const int charWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('M'));
    horizontalScrollBar()->setRange(0,
                                    std::max(widestLine_ * charWidth + 8 - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth);
}

void ReportTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ReportTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int height = LineHeight();
    const int ascent = QFontMetrics(font()).ascent();
    const int first = verticalScrollBar()->value();
    const int x = 4 - horizontalScrollBar()->value();
    const QPalette& colors = palette();
    std::string buffer;
    for (int i = first, y = 0; i < text_.Count() && y < viewport()->height(); ++i, y += height) {
        const bool selected = selecting_ && i >= SelectionFirst() && i <= SelectionLast();
        if (selected) painter.fillRect(0, y, viewport()->width(), height, colors.highlight());
        painter.setPen(selected ? colors.highlightedText().color() : QColor(Qt::black));
        const std::string_view line = text_.Line(i, buffer);
        painter.drawText(x, y + ascent,
                         QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    }
}

void ReportTextView::SelectAll() {
    if (text_.Count() == 0) return;
    anchor_ = 0;
    cursor_ = text_.Count() - 1;
    selecting_ = true;
    viewport()->update();
}

void ReportTextView::CopySelection() const {
    if (!selecting_ || text_.Count() == 0) return;
    QString copied;
    std::string buffer;
    for (int i = SelectionFirst(); i <= SelectionLast(); ++i) {
        const std::string_view line = text_.Line(i, buffer);
        copied += QString::fromUtf8(line.data(), static_cast<int>(line.size()));
        copied += QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(copied);
}

void ReportTextView::BeginSelection() {
    if (selecting_ || text_.Count() == 0) return;
    // From the clicked line, or from the nearest line in view.
    const int top = verticalScrollBar()->value();
    anchor_ = cursor_ =
        std::min(std::clamp(cursor_, top, top + VisibleLines() - 1), text_.Count() - 1);
    selecting_ = true;
}

void ReportTextView::ExtendTo(int line) {
    if (text_.Count() == 0) return;
    BeginSelection();
    cursor_ = std::clamp(line, 0, text_.Count() - 1);
    QScrollBar* bar = verticalScrollBar();
    if (cursor_ < bar->value()) bar->setValue(cursor_);
    if (cursor_ >= bar->value() + VisibleLines()) bar->setValue(cursor_ - VisibleLines() + 1);
    viewport()->update();
}

void ReportTextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        const int page = VisibleLines();
        // The first Shift+Down or Shift+Up selects the line it starts on.
        if (!selecting_ && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
            BeginSelection();
            viewport()->update();
            return;
        }
        switch (event->key()) {
            case Qt::Key_Down:
                ExtendTo(cursor_ + 1);
                return;
            case Qt::Key_Up:
                ExtendTo(cursor_ - 1);
                return;
            case Qt::Key_PageDown:
                ExtendTo(cursor_ + page);
                return;
            case Qt::Key_PageUp:
                ExtendTo(cursor_ - page);
                return;
            case Qt::Key_Home:
                ExtendTo(0);
                return;
            case Qt::Key_End:
                ExtendTo(text_.Count() - 1);
                return;
            default:
                break;
        }
    }
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_PageDown:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_Home:
            bar->setValue(0);
            break;
        case Qt::Key_End:
            bar->setValue(bar->maximum());
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || text_.Count() == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int line = LineAt(event->position().toPoint().y());
    if (event->modifiers() & Qt::ShiftModifier) {
        ExtendTo(line);
        return;
    }
    // A click places the start; dragging selects the lines passed over.
    anchor_ = cursor_ = line;
    selecting_ = false;
    viewport()->update();
}

void ReportTextView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || text_.Count() == 0) return;
    const int y = event->position().toPoint().y();
    // Dragging past the top or the bottom scrolls.
    if (y < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (y > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    selecting_ = true;
    cursor_ = LineAt(std::min(y, viewport()->height() - 1));
    viewport()->update();
}

void ReportTextView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Salin"), this, &ReportTextView::CopySelection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selecting_);
    QAction* all = menu.addAction(QStringLiteral("Pilih Semua"), this, &ReportTextView::SelectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

}  // namespace nilara::ui
