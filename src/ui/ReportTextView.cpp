#include "ui/ReportTextView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "report/ReportText.h"
#include "report/TextWidth.h"
#include "ui/Colors.h"

namespace nilara::ui {

ReportTextView::ReportTextView(const ReportText& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
    setFont(ReportFont(15));
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
}

int ReportTextView::LineHeight() const { return QFontMetrics(font()).lineSpacing(); }

void ReportTextView::Reload() {
    widestLine_ = 0;
    for (int i = 0; i < text_.Count(); ++i)
        widestLine_ = std::max<int>(widestLine_, static_cast<int>(CharCount(text_.Line(i))));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void ReportTextView::UpdateScrollBars() {
    const int visible = std::max(viewport()->height() / LineHeight(), 1);
    verticalScrollBar()->setRange(0, std::max(text_.Count() - visible + 1, 0));
    verticalScrollBar()->setPageStep(visible);
    const int charWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('M'));
    horizontalScrollBar()->setRange(0, std::max(widestLine_ * charWidth + 8 - viewport()->width(), 0));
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
    painter.setPen(Qt::black);
    const int height = LineHeight();
    const int ascent = QFontMetrics(font()).ascent();
    const int first = verticalScrollBar()->value();
    const int x = 4 - horizontalScrollBar()->value();
    for (int i = first, y = 0; i < text_.Count() && y < viewport()->height(); ++i, y += height) {
        const std::string_view line = text_.Line(i);
        painter.drawText(x, y + ascent, QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    }
}

void ReportTextView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_Home: bar->setValue(0); break;
        case Qt::Key_End: bar->setValue(bar->maximum()); break;
        default: QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace nilara::ui
