#include "ui/RaschLimitsDialog.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "core/Rasch.h"
#include "ui/ThresholdsDialog.h"

namespace nilara::ui {

namespace {

struct Field {
    double RaschOptions::*field;
    const char* name;  // the box's object name
    const char* caption;
    double low, high, step;
};

// The ranges keep the limits meaningful: a low MNSQ below 1, a high one
// above it, and an extreme score strictly between 0 and 1.
constexpr Field kFields[] = {
    {&RaschOptions::MnsqLow, "MnsqLow", "MNSQ terlalu kecil bila di bawah", 0, 1, 0.1},
    {&RaschOptions::MnsqHigh, "MnsqHigh", "MNSQ terlalu besar bila di atas", 1, 10, 0.1},
    {&RaschOptions::TLimit, "TLimit", "t di luar batas bila |t| di atas", 0, 10, 0.5},
    {&RaschOptions::ExtremeOffset, "ExtremeOffset",
     "Skor ekstrem 0 dan k diganti 0 + r dan k - r, r =", 0.05, 0.95, 0.05},
};

}  // namespace

bool EditRaschLimitsDialog(RaschOptions& options, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("BatasKesesuaian"));
    dialog.setWindowTitle(QStringLiteral("Batas Kesesuaian Rasch"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(QStringLiteral(
        "Butir dan subyek ditandai bila MNSQ infit/outfit atau t-nya melewati batas ini."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    std::vector<QDoubleSpinBox*> boxes;
    for (const Field& field : kFields) {
        auto* box = new QDoubleSpinBox;
        box->setObjectName(QString::fromLatin1(field.name));
        box->setRange(field.low, field.high);
        box->setDecimals(2);
        box->setSingleStep(field.step);
        box->setValue(options.*field.field);
        form->addRow(QString::fromUtf8(field.caption), box);
        boxes.push_back(box);
    }
    layout->addLayout(form);
    AddLimitButtons(dialog, layout, [&] {
        const RaschOptions standard;
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setValue(standard.*kFields[i].field);
    });
    if (dialog.exec() != QDialog::Accepted) return false;
    for (size_t i = 0; i < boxes.size(); ++i) options.*kFields[i].field = boxes[i]->value();
    return true;
}

}  // namespace nilara::ui
