/*
 * Adds "Peta KD" and "KKM (%)" rows to the import wizard's form and passes each change to
 * TFImporData inside the wizard's WizardChoices::Run. The `changed` callback is called only when
 * the run finishes. Both setters return at once while another run is under way. Its QObject parent
 * is the form layout, so it lives as long as the layout does.
 */
#include "ui/ImportKdFields.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/WizardChoices.h"
#include "views/FormImporData.h"

namespace nilara::ui {

ImportKdFields::ImportKdFields(TFImporData& logic, QFormLayout* form, WizardChoices& choices,
                               std::function<void()> changed)
    : QObject(form), logic_(logic), choices_(choices), changed_(std::move(changed)) {
    auto* mapRow = new QHBoxLayout;
    // Both fields start from what the logic already holds.
    map_ = new QLineEdit(QString::fromStdString(logic.KdMapPath));
    map_->setObjectName(QStringLiteral("PetaKd"));
    map_->setReadOnly(true);
    map_->setPlaceholderText(QStringLiteral("tanpa kisi-kisi"));
    mapRow->addWidget(map_, 1);
    auto* choose = new QPushButton(QStringLiteral("Pilih..."));
    connect(choose, &QPushButton::clicked, this, &ImportKdFields::ChooseMap);
    mapRow->addWidget(choose);
    auto* clear = new QPushButton(QStringLiteral("Kosongkan"));
    connect(clear, &QPushButton::clicked, this, [this] { SetMapFile(QString()); });
    mapRow->addWidget(clear);
    form->addRow(QStringLiteral("Peta KD"), mapRow);
    kkm_ = new QLineEdit(QString::fromStdString(logic.EKkm));
    kkm_->setObjectName(QStringLiteral("KKM"));
    kkm_->setPlaceholderText(QStringLiteral("75"));
    kkm_->setMaximumWidth(80);
    form->addRow(QStringLiteral("KKM (%)"), kkm_);
    connect(kkm_, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field unchanged reads nothing again.
        if (kkm_->text().toStdString() != logic_.EKkm) SetKkm(kkm_->text());
    });
}

void ImportKdFields::ChooseMap() {
    const QString path =
        QFileDialog::getOpenFileName(map_->window(), QStringLiteral("Pilih peta KD"), QString(),
                                     QStringLiteral("Peta KD (*.csv *.xlsx *.ods);;Semua File (*)"),
                                     nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty path. Without this check, cancelling would clear the map
    // as "Kosongkan" does.
    if (!path.isEmpty()) SetMapFile(path);
}

void ImportKdFields::SetMapFile(const QString& path) {
    // A change made during a run is ignored rather than nested inside it.
    if (choices_.Running()) return;
    // The field shows the new value before the run. `changed_` is skipped when Run reports that
    // the run did not finish.
    map_->setText(path);
    if (!choices_.Run([&] { logic_.SetKdMapFile(path.toStdString()); })) return;
    changed_();
}

void ImportKdFields::SetKkm(const QString& typed) {
    if (choices_.Running()) return;
    kkm_->setText(typed);
    if (!choices_.Run([&] { logic_.SetKkm(typed.toStdString()); })) return;
    changed_();
}

}  // namespace nilara::ui
