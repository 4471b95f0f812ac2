#include "ui/Panels.h"

#include <QPushButton>

#include "ui/Colors.h"

namespace nilara::ui {

void SkyBlue(QWidget* dialog) {
    dialog->setAutoFillBackground(true);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ToQColor(colors::kSkyBlue));
    dialog->setPalette(palette);
}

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

QFrame* TitleBar(const QString& title, std::initializer_list<QWidget*> links) {
    auto* bar = ColorPanel(colors::kMoneyGreen);
    auto* layout = new QHBoxLayout(bar);
    layout->addWidget(TitleLabel(title));
    layout->addSpacing(30);
    bool first = true;
    for (QWidget* link : links) {
        if (!first) layout->addSpacing(20);
        layout->addWidget(link);
        first = false;
    }
    layout->addStretch();
    return bar;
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

void AddOkBatalRow(QDialog& dialog, QBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Batal"));
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Batal"));
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace nilara::ui
