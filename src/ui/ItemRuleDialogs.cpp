#include "ui/ItemRuleDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/Colors.h"
#include "ui/Panels.h"

namespace nilara::ui {

namespace {

QLabel* Question(const std::string& text) {
    auto* label = new QLabel(Q(text));
    label->setObjectName(QStringLiteral("Pertanyaan"));
    label->setWordWrap(true);
    return label;
}

}  // namespace

std::optional<int> AskChoiceDialog(const ChoiceQuestion& question, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PilihJawaban"));
    dialog.setWindowTitle(Q(question.Title));
    SkyBlue(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(Question(question.Text));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("Pilihan"));
    for (const std::string& choice : question.Choices) list->addItem(Q(choice));
    list->setCurrentRow(question.Proposed);
    // A double click chooses, as OK does.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    // As tall as its answers, up to twelve; a longer log scrolls.
    const int rows = std::clamp(list->count(), 2, 12);
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth() + 4);
    layout->addWidget(list);
    AddOkBatalRow(dialog, layout);
    dialog.setMinimumWidth(520);
    dialog.adjustSize();
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return list->currentRow();
}

std::optional<std::string> AskKeyLettersDialog(const KeyLettersQuestion& question,
                                               QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("KunciGanda"));
    dialog.setWindowTitle(QStringLiteral("Kunci Ganda"));
    SkyBlue(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(Question(question.Text));
    auto* row = new QHBoxLayout;
    std::vector<QCheckBox*> boxes;
    for (char letter : question.Letters) {
        const QString text(QChar::fromLatin1(letter));
        // Alt and the letter ticks it, as the boxes' mnemonics.
        auto* box = new QCheckBox(QStringLiteral("&") + text);
        box->setObjectName(text);
        box->setChecked(question.Ticked.find(letter) != std::string::npos);
        row->addWidget(box);
        boxes.push_back(box);
    }
    row->addStretch();
    layout->addLayout(row);
    AddOkBatalRow(dialog, layout);
    dialog.setMinimumWidth(460);
    dialog.adjustSize();
    if (!boxes.empty()) boxes.front()->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::string ticked;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked()) ticked.push_back(question.Letters[i]);
    return ticked;
}

}  // namespace nilara::ui
