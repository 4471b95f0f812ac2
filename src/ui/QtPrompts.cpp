#include "ui/QtPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "core/Errors.h"
#include "ui/ChartWindow.h"
#include "ui/Colors.h"
#include "ui/Dialogs.h"
#include "ui/EditorWindow.h"
#include "ui/ImportWizard.h"
#include "ui/ItemRuleDialogs.h"
#include "ui/KisiKisiDialog.h"
#include "ui/MainWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/ProgressDialog.h"
#include "ui/RaschLimitsDialog.h"
#include "ui/ReportDialogs.h"
#include "ui/ResultWindow.h"
#include "ui/ThresholdsDialog.h"

namespace nilara::ui {

void QtPrompts::Attach(MainWindow* main, EditorWindow* editor, PreviewWindow* preview,
                       Dialogs* dialogs, std::function<ResultWindow*(const ResultView&)> windowOf) {
    main_ = main;
    editor_ = editor;
    preview_ = preview;
    dialogs_ = dialogs;
    windowOf_ = std::move(windowOf);
}

QWidget* QtPrompts::Parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return main_;
}

void QtPrompts::Guard(const std::function<void()>& command) {
    RunCommand(command, [this](const std::string& message) { ShowError(message); });
}

void QtPrompts::ShowError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kAppTitle), Q(ShownMessage(message)),
                    QMessageBox::Ok, Parent());
    box.exec();
}

void QtPrompts::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), Q(text), QMessageBox::Ok,
                    Parent());
    box.exec();
}

void QtPrompts::ShowFileWritten(const std::string& text, const std::string& path) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), Q(text), QMessageBox::Ok,
                    Parent());
    QPushButton* open = box.addButton(QStringLiteral("Buka Folder"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() != open) return;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(Q(path)).absolutePath());
    if (OpenFolder)
        OpenFolder(folder);
    else
        QDesktopServices::openUrl(folder);
}

void QtPrompts::RunLong(const std::function<void(Progress& progress)>& work, Progress&) {
    RunWithProgress(Parent(), work);
}

void QtPrompts::Beep() {
    ++beeps_;
    QApplication::beep();
}

void QtPrompts::ShowPreview() {
    preview_->ShowModal();
}

void QtPrompts::ShowEditBobot(TFEditBobot& dialog) {
    dialogs_->EditBobot(dialog, Parent());
}

void QtPrompts::ShowInfoBatasSig() {
    dialogs_->InfoBatasSig(Parent());
}

std::optional<std::string> QtPrompts::AskReportFile(const std::string& proposedName) {
    QFileDialog dialog(Parent(), QStringLiteral("Cetak ke file"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Text files (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(Q(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompts::AskExportFile(ExportKind kind,
                                                    const std::string& proposedName) {
    QStringList filters;
    switch (kind) {
        case ExportKind::Table:
            filters = {QStringLiteral("Buku kerja Excel (*.xlsx)"), QStringLiteral("CSV (*.csv)")};
            break;
        case ExportKind::Workbook:
            filters = {QStringLiteral("Buku kerja Excel (*.xlsx)")};
            break;
        case ExportKind::Picture:
            filters = {QStringLiteral("Gambar PNG (*.png)"), QStringLiteral("Gambar SVG (*.svg)"),
                       QStringLiteral("Dokumen PDF (*.pdf)")};
            break;
        case ExportKind::Report:
            filters = {QStringLiteral("Dokumen PDF (*.pdf)")};
            break;
    }
    QString title = QStringLiteral("Ekspor");
    if (kind == ExportKind::Picture) title = QStringLiteral("Simpan Gambar");
    if (kind == ExportKind::Report) title = QStringLiteral("Laporan PDF");
    QFileDialog dialog(Parent(), title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without its extension takes the chosen filter's.
    const auto suffixOf = [](const QString& filter) {
        return filter.section(QStringLiteral("*."), 1).chopped(1);
    };
    dialog.setDefaultSuffix(suffixOf(filters.front()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    StartInLastFolder(dialog);
    dialog.selectFile(Q(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

void QtPrompts::RefreshMenu() {
    main_->UpdateMenuState();
}

SaveFirstAnswer QtPrompts::AskSaveFirst() {
    return dialogs_->KonfirmasiSimpan(Parent());
}

std::optional<char> QtPrompts::AskKeyLetter(const KeyLetterQuestion& question) {
    return dialogs_->PilihKunci(question, Parent());
}

std::optional<int> QtPrompts::AskChoice(const ChoiceQuestion& question) {
    return AskChoiceDialog(question, Parent());
}

std::optional<std::string> QtPrompts::AskKeyLetters(const KeyLettersQuestion& question) {
    return AskKeyLettersDialog(question, Parent());
}

bool QtPrompts::Confirm(const std::string& message) {
    return dialogs_->Konfirmasi(Q(message), Parent());
}

bool QtPrompts::ShowInfoJawaban(TFInfoJawaban& dialog) {
    return dialogs_->InfoJawaban(dialog, Parent());
}

void QtPrompts::StartInLastFolder(QFileDialog& dialog) const {
    const QString folder = StartFolder ? Q(StartFolder()) : QString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}

std::optional<std::string> QtPrompts::AskOpenProject(DialogOwner owner) {
    const bool editor = owner == DialogOwner::Editor;
    QFileDialog dialog(Parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is accepted; loading it reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {editor ? QStringLiteral("File nilara (*.NLR *.nlr)")
                : QStringLiteral("File nilara (*.nlr)"),
         editor ? QStringLiteral("Semua file (*)") : QStringLiteral("Semua File (*)")});
    dialog.setDefaultSuffix(editor ? QStringLiteral("NLR") : QStringLiteral("nlr"));
    StartInLastFolder(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompts::AskSaveProject(DialogOwner owner, const std::string& preset) {
    const bool editor = owner == DialogOwner::Editor;
    QFileDialog dialog(Parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({editor ? QStringLiteral("File-file nilara (*.NLR *.nlr)")
                                  : QStringLiteral("File-file nilara (*.nlr)"),
                           QStringLiteral("Semua File (*)")});
    // A name typed without an extension gets the one the file type is known by.
    dialog.setDefaultSuffix(QStringLiteral("nlr"));
    QString& last = lastSaved_[editor ? 1 : 0];
    const QString start = preset.empty() ? last : Q(preset);
    StartInLastFolder(dialog);  // a start name with its own folder goes there instead
    if (!start.isEmpty()) dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    last = dialog.selectedFiles().first();
    return S(last);
}

void QtPrompts::ShowEditor() {
    editor_->ShowModal();
}

void QtPrompts::ShowResultView(ResultView& view) {
    ResultWindow* window = windowOf_(view);
    window->Refresh();
    window->FocusContent();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->exec();
}

void QtPrompts::ShowChart(TFGrafik& chart) {
    ChartWindow* window = ChartWindowOf(chart);
    window->Refresh();
    window->FocusContent();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->exec();
}

void QtPrompts::ShowAbout() {
    dialogs_->About(Parent());
}

bool QtPrompts::ShowImportWizard(TFImporData& wizard) {
    ImportWizard dialog(wizard, Parent());
    return dialog.Run();
}

bool QtPrompts::EditThresholds(FlagThresholds& thresholds) {
    return EditThresholdsDialog(thresholds, Parent());
}

bool QtPrompts::EditRaschLimits(RaschOptions& options) {
    return EditRaschLimitsDialog(options, Parent());
}

bool QtPrompts::ShowKopLaporan(TFKopLaporan& dialog) {
    return KopLaporanDialog(dialog, Parent());
}

bool QtPrompts::ShowKisiKisi(TFKisiKisi& dialog) {
    const auto askMapFile = [this]() -> std::optional<std::string> {
        QFileDialog files(Parent(), QStringLiteral("Baca Peta KD"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptOpen);
        files.setFileMode(QFileDialog::ExistingFile);
        files.setNameFilters({QStringLiteral("Peta KD (*.csv *.txt *.xlsx *.ods)"),
                              QStringLiteral("Semua File (*)")});
        StartInLastFolder(files);
        if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
            return std::nullopt;
        return S(files.selectedFiles().first());
    };
    return KisiKisiDialog(dialog, *this, askMapFile, Parent());
}

bool QtPrompts::AskReportScope(TFPilihLaporan& dialog) {
    return PilihLaporanDialog(dialog, Parent());
}

}  // namespace nilara::ui
