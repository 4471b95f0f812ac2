#include "ui/Panels.h"

#include "ui/Colors.h"

namespace nilara::ui {

QFrame* ColorPanel(Rgb color, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    panel->setPalette(palette);
    return panel;
}

QLabel* TitleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(PixelFont(16, true));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
    return label;
}

LinkLabel* CommandLink(const QString& text, QWidget* parent, int pixelSize) {
    return new LinkLabel(text, pixelSize, parent);
}

QLabel* CaptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: black;"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // captions are never cut
    return label;
}

QLabel* ValueLabel(QWidget* parent, bool bold) {
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setMinimumWidth(24);  // "XX"; small, so that four pairs fit an 800-pixel screen
    return label;
}

}  // namespace nilara::ui
