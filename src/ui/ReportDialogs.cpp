#include "ui/ReportDialogs.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "ui/Colors.h"
#include "ui/Panels.h"
#include "views/FormKopLaporan.h"
#include "views/FormPilihLaporan.h"

namespace nilara::ui {

namespace {

QLabel* Intro(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

bool KopLaporanDialog(TFKopLaporan& logic, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("KopLaporan"));
    dialog.setWindowTitle(QStringLiteral("Kop Laporan Ringkas"));
    SkyBlue(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(Intro(QStringLiteral(
        "Kop laporan ringkas disimpan di file proyek bersama datanya; cukup diisi sekali.")));
    auto* form = new QFormLayout;
    std::vector<QLineEdit*> edits;
    for (const TFKopLaporan::Field& field : TFKopLaporan::Fields()) {
        auto* edit = new QLineEdit(Q(logic.*field.text));
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setMinimumWidth(320);
        form->addRow(QString::fromUtf8(field.caption), edit);
        edits.push_back(edit);
    }
    layout->addLayout(form);
    AddOkBatalRow(dialog, layout);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (size_t i = 0; i < edits.size(); ++i)
        logic.*TFKopLaporan::Fields()[i].text = S(edits[i]->text());
    return true;
}

bool PilihLaporanDialog(TFPilihLaporan& logic, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PilihLaporan"));
    dialog.setWindowTitle(Q(logic.Caption()));
    SkyBlue(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(Intro(Q(logic.Question())));
    auto* full = new QRadioButton(Q(logic.FullText()));
    auto* without = new QRadioButton(Q(logic.ShortText()));
    full->setObjectName(QStringLiteral("Lengkap"));
    without->setObjectName(QStringLiteral("TanpaDaftar"));
    (logic.Choice == ReportScope::Full ? full : without)->setChecked(true);
    layout->addWidget(full);
    layout->addWidget(without);
    AddOkBatalRow(dialog, layout);
    if (dialog.exec() != QDialog::Accepted) return false;
    logic.Choice = full->isChecked() ? ReportScope::Full : ReportScope::WithoutSubjectLists;
    return true;
}

}  // namespace nilara::ui
