#include "ui/KisiKisiDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/Colors.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/FormKisiKisi.h"

namespace nilara::ui {

namespace {

void RowsToTable(const TFKisiKisi& logic, QTableWidget& table) {
    table.setRowCount(static_cast<int>(logic.Rows.size()));
    for (size_t i = 0; i < logic.Rows.size(); ++i) {
        const int row = static_cast<int>(i);
        table.setItem(row, 0, new QTableWidgetItem(Q(logic.Rows[i].Kd)));
        table.setItem(row, 1, new QTableWidgetItem(Q(logic.Rows[i].Nama)));
    }
}

void TableToRows(const QTableWidget& table, TFKisiKisi& logic) {
    const auto text = [&table](int row, int col) {
        const QTableWidgetItem* item = table.item(row, col);
        return item ? S(item->text()) : std::string();
    };
    for (size_t i = 0; i < logic.Rows.size(); ++i) {
        const int row = static_cast<int>(i);
        logic.Rows[i] = {text(row, 0), text(row, 1)};
    }
}

}  // namespace

bool KisiKisiDialog(TFKisiKisi& logic, QtPrompts& prompts,
                    const std::function<std::optional<std::string>()>& askMapFile,
                    QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("KisiKisi"));
    dialog.setWindowTitle(QStringLiteral("Kisi-kisi / KD"));
    SkyBlue(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(QStringLiteral(
        "Isi kode dan nama KD tiap butir (butir tanpa KD dibiarkan kosong), atau baca peta "
        "dari file CSV berkolom butir,kd,nama. Peta disimpan di file proyek."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* table = new QTableWidget(0, 2);
    table->setObjectName(QStringLiteral("PetaKd"));
    table->setHorizontalHeaderLabels({QStringLiteral("KD"), QStringLiteral("Nama KD")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 100);
    // The row headers number the items.
    table->verticalHeader()->setVisible(true);
    RowsToTable(logic, *table);
    layout->addWidget(table, 1);

    auto* kkmRow = new QHBoxLayout;
    auto* kkm = new QLineEdit(Q(logic.EKkm));
    kkm->setObjectName(QStringLiteral("EKkm"));
    kkm->setMaximumWidth(80);
    kkmRow->addWidget(new QLabel(QStringLiteral("KKM (%):")));
    kkmRow->addWidget(kkm);
    kkmRow->addStretch();
    auto* read = new QPushButton(QStringLiteral("Baca CSV..."));
    read->setObjectName(QStringLiteral("BacaCsv"));
    kkmRow->addWidget(read);
    layout->addLayout(kkmRow);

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

    QObject::connect(read, &QPushButton::clicked, &dialog, [&] {
        const std::optional<std::string> path = askMapFile();
        if (!path) return;
        prompts.Guard([&] {
            logic.BacaCsv(*path);
            RowsToTable(logic, *table);
        });
    });
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        TableToRows(*table, logic);
        logic.EKkm = S(kkm->text());
        bool stored = false;
        prompts.Guard([&] {
            logic.Ok();
            stored = true;
        });
        if (stored) dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.resize(560, 520);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace nilara::ui
