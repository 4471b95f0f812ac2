#include "ui/LinkLabel.h"

#include <QMouseEvent>

#include "ui/Colors.h"

namespace nilara::ui {

LinkLabel::LinkLabel(const QString& text, int pixelSize, QWidget* parent, Rgb color, Rgb hover)
    : QLabel(text, parent), color_(color), hover_(hover) {
    setFont(PixelFont(pixelSize, true, false, true));
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    Paint(color_);
}

void LinkLabel::Paint(Rgb color) {
    setStyleSheet(isEnabled() ? QStringLiteral("color: %1;").arg(ColorName(color))
                              : QStringLiteral("color: #808080;"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (isEnabled()) Paint(hover_);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    Paint(color_);
    QLabel::leaveEvent(event);
}

void LinkLabel::hideEvent(QHideEvent* event) {
    // A click that hides the window leaves no leave event behind: the link
    // must not come back in its hover colour.
    Paint(color_);
    QLabel::hideEvent(event);
}

void LinkLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) Paint(color_);
    QLabel::changeEvent(event);
}

}  // namespace nilara::ui
