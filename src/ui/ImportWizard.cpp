/*
 * Lets the user choose a file and the options for reading it, shows a preview of TFImporData's
 * result, and accepts only when the logic is Ready. Each option widget ends in ChoicesChanged. It
 * copies every widget into logic_.Options through TakeChoices, then runs Reread for options that
 * change how the file is read and Apply for the rest, inside choices_.Run. Opening a file,
 * choosing or typing a paket map and the KD fields also go through choices_.Run, and each ends in
 * Show. Show rebuilds the preview, summary, problem list, status and buttons from the logic alone
 * and calls choices_.Keep.
 */
#include "ui/ImportWizard.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "import/PresetRegistry.h"
#include "ui/Colors.h"
#include "ui/GridView.h"
#include "ui/ImportKdFields.h"
#include "ui/Panels.h"
#include "ui/PetaPaketDialog.h"
#include "views/DialogMessages.h"
#include "views/FormImporData.h"

namespace nilara::ui {

namespace {

// These values follow the order of the items added to keyKind_.
enum KeyKind { kKeyFound, kKeyTyped, kKeyRow, kKeyFile };

// The first local file of a drop (any kind: what it holds is told by its
// content).
QString DroppedFile(const QMimeData* data) {
    // Only local files count. The first such URL is taken and the rest of the drop is ignored.
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
    return {};
}

}  // namespace

ImportWizard::ImportWizard(TFImporData& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    setObjectName(QStringLiteral("ImporData"));
    setWindowTitle(QStringLiteral("Impor Data"));
    auto* layout = new QVBoxLayout(this);

    // The file.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(CaptionLabel(QStringLiteral("Berkas:")));
    path_ = new QLineEdit;
    path_->setReadOnly(true);
    fileRow->addWidget(path_, 1);
    auto* choose = new QPushButton(QStringLiteral("Pilih Berkas..."));
    connect(choose, &QPushButton::clicked, this, &ImportWizard::ChooseFile);
    fileRow->addWidget(choose);
    layout->addLayout(fileRow);

    // The choices beside the preview.
    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* choices = ColorPanel(colors::kSkyBlue);
    auto* form = new QFormLayout(choices);
    preset_ = new QComboBox;
    // The combo's indices are Presets() indices, which TakeChoices reads back.
    for (const PresetEntry& entry : Presets())
        preset_->addItem(
            QString::fromUtf8(entry.Label.data(), static_cast<int>(entry.Label.size())));
    form->addRow(QStringLiteral("Jenis berkas"), preset_);
    sheet_ = new QLineEdit;
    sheet_->setPlaceholderText(QStringLiteral("lembar pertama"));
    form->addRow(QStringLiteral("Lembar kerja"), sheet_);
    keyKind_ = new QComboBox;
    keyKind_->addItems({QStringLiteral("Cari baris KUNCI"), QStringLiteral("Ketik kunci"),
                        QStringLiteral("Nomor baris kunci"), QStringLiteral("Berkas kunci")});
    form->addRow(QStringLiteral("Kunci jawaban"), keyKind_);
    key_ = new QLineEdit;
    key_->setObjectName(QStringLiteral("Kunci"));
    form->addRow(QString(), key_);
    options_ = new QSpinBox;
    // 0 is shown as "otomatis".
    options_->setRange(0, 5);
    options_->setSpecialValueText(QStringLiteral("otomatis"));
    form->addRow(QStringLiteral("Jumlah pilihan"), options_);
    names_ = new QLineEdit;
    names_->setPlaceholderText(QStringLiteral("otomatis, mis. A atau A,B"));
    form->addRow(QStringLiteral("Kolom nama"), names_);
    items_ = new QLineEdit;
    items_->setPlaceholderText(QStringLiteral("otomatis, mis. C:AL"));
    form->addRow(QStringLiteral("Kolom butir"), items_);
    // Several pakets: the column of each row's paket and the map.
    formColumn_ = new QLineEdit;
    formColumn_->setObjectName(QStringLiteral("KolomPaket"));
    formColumn_->setPlaceholderText(QStringLiteral("otomatis: Paket, Kode Paket, Form, Versi"));
    form->addRow(QStringLiteral("Kolom paket"), formColumn_);
    auto* mapRow = new QHBoxLayout;
    map_ = new QLineEdit;
    map_->setObjectName(QStringLiteral("PetaPaket"));
    map_->setReadOnly(true);
    map_->setPlaceholderText(QStringLiteral("satu paket"));
    mapRow->addWidget(map_, 1);
    auto* chooseMap = new QPushButton(QStringLiteral("Pilih..."));
    connect(chooseMap, &QPushButton::clicked, this, &ImportWizard::ChooseMap);
    mapRow->addWidget(chooseMap);
    auto* clearMap = new QPushButton(QStringLiteral("Kosongkan"));
    connect(clearMap, &QPushButton::clicked, this, [this] { SetMapFile(QString()); });
    mapRow->addWidget(clearMap);
    form->addRow(QStringLiteral("Peta paket"), mapRow);
    // Or the map typed in a table, on a line of its own below the file's.
    auto* typeMap = new QPushButton(QStringLiteral("Ketik Peta Paket..."));
    typeMap->setObjectName(QStringLiteral("KetikPeta"));
    connect(typeMap, &QPushButton::clicked, this, &ImportWizard::TypeMap);
    form->addRow(QString(), typeMap);
    fixed_ = new QLineEdit;
    fixed_->setPlaceholderText(QStringLiteral("name=1-20,answers=21-60"));
    form->addRow(QStringLiteral("Posisi (lebar tetap)"), fixed_);
    invalid_ = new QComboBox;
    invalid_->setObjectName(QStringLiteral("IsianTidakSah"));
    invalid_->addItems({QStringLiteral("Tolak dan tunjukkan"), QStringLiteral("Anggap kosong")});
    form->addRow(QStringLiteral("Isian tidak sah"), invalid_);
    // The KD fields share this wizard's choices_, so their runs cannot overlap with the wizard's,
    // and each refreshes the screen through Show.
    kd_ = new ImportKdFields(logic_, form, choices_, [this] { Show(); });
    auto* legend = new QLabel(QStringLiteral(
        "Kuning: baris kunci\nBiru: kolom nama\nHijau: kolom jawaban\nMerah: isian bermasalah"));
    form->addRow(legend);
    splitter->addWidget(choices);

    auto* right = new QSplitter(Qt::Vertical);
    preview_ =
        new GridView(logic_.Preview, [this](int col, int row) { return logic_.Style(col, row); });
    right->addWidget(preview_);
    auto* bottom = new QWidget;
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    summary_ = new QListWidget;
    problems_ = new QListWidget;
    problems_->setObjectName(QStringLiteral("Masalah"));
    bottomLayout->addWidget(summary_, 1);
    bottomLayout->addWidget(problems_, 1);
    right->addWidget(bottom);
    right->setSizes({430, 170});
    splitter->addWidget(right);
    splitter->setSizes({330, 950});
    layout->addWidget(splitter, 1);

    status_ = new QLabel;
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    // The remedy for a cell that stopped the import.
    blank_ = new QPushButton(QStringLiteral("Anggap Kosong"));
    blank_->setObjectName(QStringLiteral("AnggapKosong"));
    blank_->hide();
    buttons->addWidget(blank_);
    // Switching to index 1 emits currentIndexChanged, which applies the choice again with invalid
    // cells treated as blank.
    connect(blank_, &QPushButton::clicked, this, [this] { invalid_->setCurrentIndex(1); });
    buttons->addStretch();
    open_ = new QPushButton(QStringLiteral("Buka di Editor"));
    open_->setObjectName(QStringLiteral("BukaDiEditor"));
    auto* cancel = new QPushButton(QStringLiteral("Batal"));
    buttons->addWidget(open_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Run also checks Ready after exec, so an accepted dialog alone is not enough.
    connect(open_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Every change shows its effect at once.
    connect(preset_, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(true); });
    connect(invalid_, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(false); });
    connect(keyKind_, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(false); });
    connect(options_, &QSpinBox::valueChanged, this, [this] { ChoicesChanged(false); });
    for (QLineEdit* edit : {key_, names_, items_, formColumn_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { ChoicesChanged(false); });
    for (QLineEdit* edit : {sheet_, fixed_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { ChoicesChanged(true); });
    connect(problems_, &QListWidget::currentRowChanged, this, [this](int index) {
        // Map and KD problems are listed after the cell problems, so their rows fall past Problems
        // and select nothing.
        if (index < 0 || index >= static_cast<int>(logic_.Report.Problems.size())) return;
        int col = 0, row = 0;
        if (!logic_.PreviewCellOf(logic_.Report.Problems[index], col, row)) return;
        // The grid position becomes a model index by subtracting the preview's fixed rows and
        // columns.
        preview_->setCurrentIndex(preview_->model()->index(row - logic_.Preview.FixedRows(),
                                                           col - logic_.Preview.FixedCols()));
    });
    setAcceptDrops(true);
    resize(1300, 700);
    // With no file yet, this shows the prompt to choose one.
    Show();
}

void ImportWizard::dragEnterEvent(QDragEnterEvent* event) {
    // Only a drop holding a local file is accepted.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ImportWizard::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    // The drop is accepted before the file is opened, so the source sees it taken even if reading
    // then fails.
    event->acceptProposedAction();
    // A large file is read behind the progress dialog once the drop is
    // over, so the program it came from is not kept waiting.
    if (logic_.LongToRead(path.toStdString()))
        QMetaObject::invokeMethod(
            this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
    else
        OpenFile(path);
}

bool ImportWizard::Run() {
    if (!logic_.StartPath.empty()) OpenFile(QString::fromStdString(logic_.StartPath));
    // The dialog is accepted only while Ready holds, and Ready is checked again here after exec.
    return exec() == QDialog::Accepted && logic_.Ready();
}

void ImportWizard::ChooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Pilih berkas jawaban"), QString(),
        QStringLiteral("Lembar kerja dan teks (*.xlsx *.ods *.csv *.tsv *.txt);;Semua File (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled file dialog returns an empty path and opens nothing.
    if (!path.isEmpty()) OpenFile(path);
}

void ImportWizard::OpenFile(const QString& path) {
    if (choices_.Running()) return;
    path_->setText(path);
    // The path stays shown even when the run does not finish. Only a finished run refreshes the
    // screen.
    if (!choices_.Run([&] { logic_.Open(path.toStdString()); })) return;
    Show();
}

void ImportWizard::ChooseMap() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Pilih peta paket"), QString(),
        QStringLiteral("Peta paket (*.csv *.xlsx *.ods);;Semua File (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) SetMapFile(path);
}

void ImportWizard::TypeMap() {
    if (choices_.Running()) return;
    // The dialog edits logic_.TypedMap in place. The callback lets it ask the logic for the data's
    // pakets and item count.
    PetaPaketDialog dialog(
        logic_.TypedMap, [this](int& items) { return logic_.DataPakets(items); },
        logic_.DecimalSeparator(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // A typed map has no path, so the field names its source instead.
    map_->setText(QStringLiteral("diketik di tabel"));
    if (!choices_.Run([&] { logic_.SetTypedMap(); })) return;
    Show();
}

void ImportWizard::SetMapFile(const QString& path) {
    if (choices_.Running()) return;
    map_->setText(path);
    if (!choices_.Run([&] { logic_.SetMapFile(path.toStdString()); })) return;
    Show();
}

void ImportWizard::ChoicesChanged(bool reread) {
    // The options are the pass's to read while it runs.
    if (choices_.Running()) return;
    TakeChoices();
    // Without a file there is nothing to read. The options are still taken, so they apply to the
    // next file opened.
    if (!logic_.Path.empty()) {
        const bool finished = choices_.Run([&] {
            if (reread)
                logic_.Reread();
            else
                logic_.Apply();
        });
        if (!finished) {
            TakeChoices();  // the choices put back
            return;
        }
    }
    Show();
}

void ImportWizard::TakeChoices() {
    ImportOptions& options = logic_.Options;
    // The map is read once, when it is chosen.
    std::optional<FormMap> forms = std::move(options.Forms);
    options = ImportOptions{};
    options.Forms = std::move(forms);
    options.FormColumn = formColumn_->text().trimmed().toStdString();
    // currentIndex is -1 on an empty combo, and clamping it keeps the Presets() index valid.
    options.Kind = Presets()[static_cast<size_t>(std::max(preset_->currentIndex(), 0))].Kind;
    options.Sheet = sheet_->text().trimmed().toStdString();
    const std::string key = key_->text().trimmed().toStdString();
    // Only the key field of the chosen kind is set. "Cari baris KUNCI" leaves all three at their
    // defaults.
    switch (keyKind_->currentIndex()) {
        case kKeyTyped:
            options.KeyText = key;
            break;
        case kKeyRow:
            // Text that is not a number gives 0 here.
            options.KeyRow = key_->text().trimmed().toInt();
            break;
        case kKeyFile:
            options.KeyFile = key;
            break;
        default:
            break;
    }
    options.Options = options_->value();
    // A list that does not parse leaves the default name columns.
    if (auto names = ParseColumnList(names_->text().trimmed().toStdString()))
        options.NameColumns = *names;
    options.Items = ParseColumnRange(items_->text().trimmed().toStdString());
    // Both fixed-width ranges are written by the one call, from the single "Posisi" field.
    ParseFixedRanges(fixed_->text().trimmed().toStdString(), options.FixedName,
                     options.FixedAnswers);
    options.Invalid = invalid_->currentIndex() == 1 ? InvalidCells::Blank : InvalidCells::Error;
}

// Everything shown is read from logic_, so Show can follow any run, finished or not.
void ImportWizard::Show() {
    preview_->ApplyLayout();
    preview_->viewport()->update();
    summary_->clear();
    for (const std::string& line : logic_.SummaryLines())
        summary_->addItem(QString::fromStdString(line));
    problems_->clear();
    for (const ProblemCell& problem : logic_.Report.Problems)
        problems_->addItem(QStringLiteral("Baris %1, kolom %2: \"%3\" - %4")
                               .arg(problem.Row)
                               .arg(QString::fromStdString(problem.Column),
                                    QString::fromStdString(problem.Text),
                                    QString::fromStdString(problem.What)));
    // The map's problems after the cells' (whose lines find their cell).
    for (const std::string& problem : logic_.MapProblems)
        problems_->addItem(QStringLiteral("Peta paket: ") + QString::fromStdString(problem));
    for (const std::string& problem : logic_.KdProblems)
        problems_->addItem(QString::fromStdString(problem));
    QString status;
    // The first matching case wins: no file, ready, key missing, a rejected cell, then any other
    // error.
    if (logic_.Path.empty())
        status = QStringLiteral("Pilih berkas jawaban: lembar kerja (XLSX, ODS) atau teks (CSV).");
    else if (logic_.Ready())
        status = QStringLiteral("Siap: periksa pratinjau, lalu tekan \"Buka di Editor\".");
    else if (logic_.NeedsKey())
        status = QString::fromStdString(logic_.Error) +
                 QStringLiteral(" Pilih cara memberi kunci di sebelah kiri.");
    else if (logic_.RejectedCell)
        status = QString::fromStdString(logic_.Error) + QLatin1Char(' ') +
                 QString::fromUtf8(msg::kImporSaranIsian);
    else
        status = QString::fromStdString(logic_.Error);
    status_->setText(status);
    // The status is coloured maroon and bold whenever the logic is not Ready.
    status_->setStyleSheet(
        logic_.Ready()
            ? QString()
            : QStringLiteral("color: %1; font-weight: bold;").arg(ColorName(colors::kMaroon)));
    open_->setEnabled(logic_.Ready());
    // The "Anggap Kosong" remedy shows only while a cell has stopped the import.
    blank_->setVisible(logic_.RejectedCell.has_value());
    int col = 0, row = 0;
    // The rejected cell is scrolled into view when the logic can place it in the preview.
    if (logic_.RejectedCell && logic_.PreviewCellOf(*logic_.RejectedCell, col, row)) {
        const QModelIndex cell = preview_->model()->index(row - logic_.Preview.FixedRows(),
                                                          col - logic_.Preview.FixedCols());
        preview_->scrollTo(cell);
    }
    // Keep is called once the screen matches logic_, at the end of every Show.
    choices_.Keep();
}

}  // namespace nilara::ui
