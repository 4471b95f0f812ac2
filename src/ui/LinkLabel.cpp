#include "ui/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include "ui/Colors.h"

namespace nilara::ui {

namespace {

// What a screen reader sees of a link: its role, its text as its name, and
// the press action that runs it.
class LinkAccessible : public QAccessibleWidget {
  public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Link()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) Link()->Activate();
    }

  private:
    LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, int pixelSize, QWidget* parent, Rgb color, Rgb hover)
    : QLabel(text, parent), color_(color), hover_(hover) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFont(PixelFont(pixelSize, true, false, true));
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    // Tab only: a click runs the link and leaves no focus frame behind.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
    Paint(color_);
}

void LinkLabel::Activate() {
    if (isEnabled()) emit clicked();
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

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        if (!event->isAutoRepeat()) Activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

QSize LinkLabel::sizeHint() const {
    // Measured as a label that takes no focus measures its one line of text:
    // QLabel measures one that does through a text document, a pixel taller.
    ensurePolished();
    const QMargins margins = contentsMargins();
    const QRect text = fontMetrics().boundingRect(
        0, 0, 2000, 2000, static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)),
        this->text());
    return QSize(text.width() + 2 * margin() + margins.left() + margins.right(),
                 text.height() + 2 * margin() + margins.top() + margins.bottom())
        .expandedTo(minimumSize());
}

QSize LinkLabel::minimumSizeHint() const {
    return sizeHint();  // one line, never wrapped
}

void LinkLabel::paintEvent(QPaintEvent*) {
    // The text as a label that takes no focus draws it: QLabel draws the
    // text of one that does through a text document, a pixel higher.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const bool leftToRight = !text().isRightToLeft();
    const int flags = static_cast<int>(QStyle::visualAlignment(
                          leftToRight ? Qt::LeftToRight : Qt::RightToLeft, alignment())) |
                      (leftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus()) return;
    // A dotted frame just around the text, in the text's colour.
    const QFontMetrics metrics(font());
    const QSize textSize(metrics.horizontalAdvance(text()), metrics.height());
    const QRect around =
        QStyle::alignedRect(layoutDirection(), alignment(), textSize, contentsRect())
            .adjusted(-2, 0, 1, -1)
            .intersected(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(around);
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

void BindShortcut(QWidget* window, const QKeySequence& keys, LinkLabel* link) {
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, link, &LinkLabel::Activate);
    const QString name = keys.toString(QKeySequence::NativeText);
    link->setToolTip(QStringLiteral("Tombol pintas: ") + name);
    link->setAccessibleDescription(QStringLiteral("Tombol pintas: ") + name);
}

void LinksAfter(QWidget* content, std::initializer_list<QWidget*> links) {
    QWidget* previous = content;
    for (QWidget* link : links) {
        if (!link) continue;
        QWidget::setTabOrder(previous, link);
        previous = link;
    }
}

}  // namespace nilara::ui
