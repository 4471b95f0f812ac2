/*
 * Loads, saves and edits the flag limits. Each limit is a fraction from 0 to 1 in FlagThresholds,
 * kept under the settings group "BatasTanda" and shown in the dialog as a percent. The kLimits
 * table pairs each field, through a member pointer, with its settings key and caption, so loading,
 * saving and the dialog all walk the same list in the same order. The dialog's spin boxes are kept
 * parallel to kLimits, so box i edits kLimits[i].field.
 */
#include "ui/ThresholdsDialog.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/UserSettings.h"

namespace nilara::ui {

namespace {

// The member pointer lets one loop read or write whichever FlagThresholds field the entry names.
struct Limit {
    double FlagThresholds::*field;
    const char* key;      // in the settings
    const char* caption;  // in the dialog
};

// This order is the dialog's row order and the index that ties each spin box to its field.
constexpr Limit kLimits[] = {
    {&FlagThresholds::LowD, "LowD", "Daya beda rendah bila D di bawah"},
    {&FlagThresholds::Hard, "Hard", "Terlalu sukar bila p di bawah"},
    {&FlagThresholds::Easy, "Easy", "Terlalu mudah bila p di atas"},
    {&FlagThresholds::Functioning, "Functioning",
     "Pengecoh tidak berfungsi bila dipilih kurang dari"},
    {&FlagThresholds::Blanks, "Blanks", "Banyak kosong bila jawaban kosong di atas"},
};

}  // namespace

// Starts from the FlagThresholds defaults. A key that is missing, not a number or outside [0, 1]
// leaves only that field at its default; a stored 1.5, for example, is ignored.
FlagThresholds LoadThresholds() {
    FlagThresholds thresholds;
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("BatasTanda"));
    for (const Limit& limit : kLimits) {
        bool ok = false;
        const double value = settings.value(QString::fromLatin1(limit.key)).toDouble(&ok);
        if (ok && value >= 0 && value <= 1) thresholds.*limit.field = value;
    }
    return thresholds;
}

// Writes every field as its fraction, not as the percent the dialog shows.
void SaveThresholds(const FlagThresholds& thresholds) {
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("BatasTanda"));
    for (const Limit& limit : kLimits)
        settings.setValue(QString::fromLatin1(limit.key), thresholds.*limit.field);
}

bool EditThresholdsDialog(FlagThresholds& thresholds, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("BatasTanda"));
    dialog.setWindowTitle(QStringLiteral("Batas Tanda Statistik"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(QStringLiteral(
        "Butir dan pilihan jawaban ditandai pada jendela statistik bila melewati batas ini.\n"
        "Batas disimpan untuk pengguna ini, bukan di file proyek."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    std::vector<QDoubleSpinBox*> boxes;
    for (const Limit& limit : kLimits) {
        auto* box = new QDoubleSpinBox;
        box->setObjectName(QString::fromLatin1(limit.key));
        // The box edits percent with one decimal: a stored 0.25 shows as 25.0 %, and on OK 25.0 is
        // divided by 100 back to 0.25.
        box->setRange(0, 100);
        box->setDecimals(1);
        box->setSingleStep(1);
        box->setSuffix(QStringLiteral(" %"));
        box->setValue(thresholds.*limit.field * 100);
        form->addRow(QString::fromUtf8(limit.caption), box);
        boxes.push_back(box);
    }
    layout->addLayout(form);
    // "Kembalikan Bawaan" only resets the boxes from a default-constructed FlagThresholds;
    // `thresholds` and the settings change only on OK.
    AddLimitButtons(dialog, layout, [&] {
        const FlagThresholds standard;
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setValue(standard.*kLimits[i].field * 100);
    });
    // Cancel or the close box returns false with `thresholds` and the settings untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    for (size_t i = 0; i < boxes.size(); ++i)
        thresholds.*kLimits[i].field = boxes[i]->value() / 100;
    SaveThresholds(thresholds);
    return true;
}

// Lays out "Kembalikan Bawaan" at the left and OK and "Batal" at the right. OK is the default
// button, so Enter accepts the dialog.
void AddLimitButtons(QDialog& dialog, QBoxLayout* layout,
                     const std::function<void()>& restoreDefaults) {
    auto* buttons = new QHBoxLayout;
    auto* defaults = new QPushButton(QStringLiteral("Kembalikan Bawaan"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Batal"));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(defaults, &QPushButton::clicked, &dialog, restoreDefaults);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace nilara::ui
