#include "ui/PetaPaketDialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Errors.h"
#include "ui/Colors.h"
#include "ui/Panels.h"
#include "views/FormPetaPaket.h"

namespace nilara::ui {

namespace {
QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}
}  // namespace

PetaPaketDialog::PetaPaketDialog(TFPetaPaket& logic,
                                 std::function<std::vector<std::string>(int& items)> dataPakets,
                                 char decimalSeparator, QWidget* parent)
    : QDialog(parent), logic_(logic), decimalSeparator_(decimalSeparator) {
    setObjectName(QStringLiteral("KetikPetaPaket"));
    setWindowTitle(QStringLiteral("Ketik Peta Paket"));
    SkyBlue(this);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "Satu baris untuk tiap nomor soal di tiap paket: nomor pada paket itu, butir induk yang "
        "dimuatnya, dan urutan pilihannya dalam huruf induk (mis. CADB: pilihan A paket ini "
        "adalah C pada induk). Opsi kosong: urutan sama dengan induk. \"Isi dari Data\" membuat "
        "baris untuk kode paket di berkas; nomor baris sama dengan di file CSV (baris 1: judul "
        "kolom)."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    table_ = new QTableWidget(0, 4);
    table_->setObjectName(QStringLiteral("TabelPetaPaket"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Paket"), QStringLiteral("Nomor"),
                                       QStringLiteral("Butir Induk"), QStringLiteral("Opsi")});
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);

    auto* rowButtons = new QHBoxLayout;
    auto* fill = Button(QStringLiteral("Isi dari Data"), QStringLiteral("IsiDariData"));
    auto* add = Button(QStringLiteral("Tambah Baris"), QStringLiteral("TambahBaris"));
    auto* remove = Button(QStringLiteral("Hapus Baris"), QStringLiteral("HapusBaris"));
    auto* save = Button(QStringLiteral("Simpan CSV..."), QStringLiteral("SimpanCsv"));
    for (QPushButton* button : {fill, add, remove, save}) rowButtons->addWidget(button);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    auto* buttons = new QHBoxLayout;
    auto* use = Button(QStringLiteral("Pakai"), QStringLiteral("Pakai"));
    auto* cancel = Button(QStringLiteral("Batal"), QStringLiteral("Batal"));
    use->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(fill, &QPushButton::clicked, this, [this, dataPakets] {
        int items = 0;
        const std::vector<std::string> pakets = dataPakets(items);
        if (pakets.empty() || items <= 0) {
            QMessageBox::information(
                this, windowTitle(),
                QStringLiteral("Kolom paket atau kolom butir belum ditemukan di berkas: pilih "
                               "berkas jawaban dan isi \"Kolom paket\" lebih dulu."));
            return;
        }
        logic_.IsiDari(pakets, items);
        ShowRows();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        TakeRows();
        const int current = table_->currentRow();
        logic_.TambahBaris(current < 0 ? logic_.Rows.size() : static_cast<size_t>(current) + 1);
        ShowRows();
        table_->setCurrentCell(current < 0 ? table_->rowCount() - 1 : current + 1, 0);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        TakeRows();
        const int current = table_->currentRow();
        if (current < 0) return;
        logic_.HapusBaris(static_cast<size_t>(current));
        ShowRows();
        table_->setCurrentCell(std::min(current, table_->rowCount() - 1), 0);
    });
    connect(save, &QPushButton::clicked, this, &PetaPaketDialog::SaveCsv);
    connect(use, &QPushButton::clicked, this, [this] {
        TakeRows();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowRows();
    resize(560, 560);
}

void PetaPaketDialog::ShowRows() {
    table_->setRowCount(static_cast<int>(logic_.Rows.size()));
    QStringList lines;
    for (size_t i = 0; i < logic_.Rows.size(); ++i) {
        const TFPetaPaket::Row& row = logic_.Rows[i];
        const int r = static_cast<int>(i);
        const std::string* cells[] = {&row.Paket, &row.Nomor, &row.Induk, &row.Opsi};
        for (int c = 0; c < 4; ++c) table_->setItem(r, c, new QTableWidgetItem(Q(*cells[c])));
        // Numbered as the rows of the map file the messages count.
        lines << QString::number(r + 2);
    }
    table_->setVerticalHeaderLabels(lines);
}

void PetaPaketDialog::TakeRows() {
    const auto text = [this](int row, int col) {
        const QTableWidgetItem* item = table_->item(row, col);
        return item ? S(item->text().trimmed()) : std::string();
    };
    logic_.Rows.resize(static_cast<size_t>(table_->rowCount()));
    for (size_t i = 0; i < logic_.Rows.size(); ++i) {
        const int r = static_cast<int>(i);
        logic_.Rows[i] = {text(r, 0), text(r, 1), text(r, 2), text(r, 3)};
    }
}

void PetaPaketDialog::SaveCsv() {
    TakeRows();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Simpan peta paket"), QStringLiteral("peta-paket.csv"),
        QStringLiteral("Peta paket (*.csv);;Semua File (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    try {
        logic_.SimpanCsv(S(path), decimalSeparator_);
    } catch (const NilaraError& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

}  // namespace nilara::ui
