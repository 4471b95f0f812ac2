/*
 * Runs the main window: the captions and grouping of its menu and links, and the commands behind
 * them. TFUtama holds references to the raw data, the project session, the prompts, the result
 * windows, the editor and three dialogs. Every user action goes through Run, so a command reports
 * failure by throwing. Commands that replace the data call SaveFirst first and stop when it
 * returns false. Commands that score answers first require a non-empty key. Most commands end with
 * UpdateMenuState, which enables the six classic analyses only while raw_.IsNeedRecalc is false.
 */
#include "views/MainForm.h"

#include <filesystem>

#include "core/DataMentah.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "views/DesktopPrompts.h"
#include "views/DialogMessages.h"
#include "views/FormEditDataMentah.h"
#include "views/FormInfoJawaban.h"
#include "views/FormKisiKisi.h"
#include "views/FormKopLaporan.h"
#include "views/FormPilihLaporan.h"
#include "views/NamedGrids.h"
#include "views/ResultWindows.h"
#include "views/ViewMessages.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {

// Column i of the menu bar heads the entry list kMenu[i], so the two arrays must keep the same
// length and order.
const std::array<const char*, 3> kMenuColumns{"FILE", "PENYEKORAN", "OLAH DATA"};

const std::array<std::vector<MenuItem>, 3> kMenu{{
    {{MenuEntry::EditDataMentah, "Edit Data Mentah"},
     {MenuEntry::BuatFile, "Buat File Baru"},
     {MenuEntry::BacaFile, "Baca File yg Ada"},
     {MenuEntry::ImporData, "Impor Data..."},
     {MenuEntry::Simpan, "Simpan"},
     {MenuEntry::SaveAs, "Simpan dg Nama Lain"},
     {MenuEntry::Keluar, "Keluar dari Nilara"}},
    {{MenuEntry::Penyekoran, "Penyekoran Data"},
     {MenuEntry::SkorDibobot, "Skor Dibobot"},
     {MenuEntry::OlahSemua, "Olah Semua Otomatis"}},
    {{MenuEntry::Reliabilitas, "Reliabilitas"},
     {MenuEntry::UnggulAsor, "Kel. Unggul dan Asor"},
     {MenuEntry::DayaPembeda, "Daya Pembeda"},
     {MenuEntry::TkKesukaran, "Tingkat Kesukaran"},
     {MenuEntry::KorelasiButir, "Korelasi Skor Butir dg Skor Tot"},
     {MenuEntry::KualitasPengecoh, "Kualitas Pengecoh"}},
}};

// Each heading labels the list of links declared right after it.
const char* const kMoreHeading = "ANALISIS LANJUT";

const std::vector<MenuItem> kMoreLinks{
    {MenuEntry::ReliabilitasLengkap, "Reliabilitas Lengkap"},
    {MenuEntry::StatistikButir, "Statistik Butir"},
    {MenuEntry::StatistikPilihan, "Statistik Pilihan Jawaban"},
    {MenuEntry::DistribusiSkor, "Distribusi Skor"},
    {MenuEntry::BatasTanda, "Batas Tanda..."},
};

const char* const kChartHeading = "GRAFIK DAN EKSPOR";

const std::vector<MenuItem> kChartLinks{
    {MenuEntry::GrafikSkor, "Histogram Skor"},
    {MenuEntry::PetaButir, "Peta Butir"},
    {MenuEntry::GrafikPilihan, "Grafik Pilihan Jawaban"},
    {MenuEntry::EksporBukuKerja, "Ekspor Buku Kerja..."},
    {MenuEntry::LaporanPdf, "Laporan PDF..."},
};

const char* const kSummaryHeading = "LAPORAN GURU";

const std::vector<MenuItem> kSummaryLinks{
    {MenuEntry::LaporanRingkas, "Laporan Ringkas..."},
    {MenuEntry::KopLaporan, "Kop Laporan..."},
};

const char* const kPaketHeading = "PAKET, KD DAN RASCH";

const std::vector<MenuItem> kPaketLinks{
    {MenuEntry::AnalisisPaket, "Analisis per Paket"},
    {MenuEntry::KisiKisi, "Kisi-kisi / KD..."},
    {MenuEntry::AnalisisKd, "Analisis per KD"},
    {MenuEntry::KetuntasanSiswa, "Ketuntasan Siswa"},
    {MenuEntry::AnalisisRasch, "Analisis Rasch"},
    {MenuEntry::PetaWright, "Peta Wright"},
};

namespace {
// With the charts and the exports, which score the answers as they do.
constexpr MenuEntry kStatistics[] = {MenuEntry::ReliabilitasLengkap,
                                     MenuEntry::StatistikButir,
                                     MenuEntry::StatistikPilihan,
                                     MenuEntry::DistribusiSkor,
                                     MenuEntry::GrafikSkor,
                                     MenuEntry::PetaButir,
                                     MenuEntry::GrafikPilihan,
                                     MenuEntry::EksporBukuKerja,
                                     MenuEntry::LaporanPdf,
                                     MenuEntry::LaporanRingkas,
                                     MenuEntry::KopLaporan,
                                     MenuEntry::AnalisisPaket,
                                     MenuEntry::KisiKisi,
                                     MenuEntry::AnalisisKd,
                                     MenuEntry::KetuntasanSiswa,
                                     MenuEntry::AnalisisRasch,
                                     MenuEntry::PetaWright};
// These are enabled only while the data need no recalculation; see UpdateMenuState.
constexpr MenuEntry kAnalyses[] = {MenuEntry::Reliabilitas,  MenuEntry::UnggulAsor,
                                   MenuEntry::DayaPembeda,   MenuEntry::TkKesukaran,
                                   MenuEntry::KorelasiButir, MenuEntry::KualitasPengecoh};
}  // namespace

TFUtama::TFUtama(const TDataMentah& raw, ProjectSession& session, DesktopPrompts& prompts,
                 ResultWindows& windows, TFEditDatamEntah& editor, TFInfoJawaban& infoJawaban,
                 TFKopLaporan& kopLaporan, TFKisiKisi& kisiKisi)
    : raw_(raw),
      session_(session),
      prompts_(prompts),
      windows_(windows),
      editor_(editor),
      infoJawaban_(infoJawaban),
      kopLaporan_(kopLaporan),
      kisiKisi_(kisiKisi) {
    // At start only the entries that need no open project are enabled; the others follow once data
    // are created, imported or opened.
    Enable(MenuEntry::BuatFile);
    Enable(MenuEntry::BacaFile);
    Enable(MenuEntry::ImporData);
    Enable(MenuEntry::Keluar);
    Enable(MenuEntry::BatasTanda);
    // Each subject's sheet in their paket's numbering opens from the window
    // of the figures per paket, the one window a project with pakets has.
    windows_.AnalisisPaket.OpenSheets = [this] { ShowView(windows_.LembarJawaban); };
    // The KD window's chart button goes through ShowChart, so it needs a key and refreshes the
    // menu like the menu entry does. Both callbacks capture this.
    windows_.AnalisisKd.OpenChart = [this] { ShowChart(windows_.GrafikDayaSerap); };
}

// The handler shows any error message from the command with ShowError, so errors thrown by the
// commands below reach the user here.
void TFUtama::Run(const std::function<void()>& command) {
    RunCommand(command, [this](const std::string& message) { prompts_.ShowError(message); });
}

void TFUtama::Click(MenuEntry entry) {
    // A disabled entry does nothing even if it is clicked.
    if (!Enabled(entry)) return;
    Run([&] {
        switch (entry) {
            case MenuEntry::EditDataMentah:
                EditDataMentah();
                break;
            case MenuEntry::BuatFile:
                BuatFileBaru();
                break;
            case MenuEntry::BacaFile:
                BacaFile();
                break;
            case MenuEntry::ImporData:
                ImporData();
                break;
            case MenuEntry::Simpan:
                Simpan();
                break;
            case MenuEntry::SaveAs:
                SimpanDgNamaLain();
                break;
            case MenuEntry::Keluar:
                break;  // the window closes; CanClose asks first
            case MenuEntry::Penyekoran:
                PenyekoranData();
                break;
            case MenuEntry::SkorDibobot:
                SkorDibobot();
                break;
            case MenuEntry::OlahSemua:
                windows_.OlahSemuaOtomatis();
                break;
            case MenuEntry::Reliabilitas:
                ShowView(windows_.Reliabilitas);
                break;
            case MenuEntry::UnggulAsor:
                ShowView(windows_.UnggulAsor);
                break;
            case MenuEntry::DayaPembeda:
                ShowView(windows_.DayaPembeda);
                break;
            case MenuEntry::TkKesukaran:
                ShowView(windows_.TingkatKesukaran);
                break;
            case MenuEntry::KorelasiButir:
                ShowView(windows_.KorelasiButir);
                break;
            case MenuEntry::KualitasPengecoh:
                ShowView(windows_.Pengecoh);
                break;
            case MenuEntry::ReliabilitasLengkap:
                ShowStatistics(windows_.ReliabilitasLengkap);
                break;
            case MenuEntry::StatistikButir:
                ShowStatistics(windows_.StatistikButir);
                break;
            case MenuEntry::StatistikPilihan:
                ShowStatistics(windows_.StatistikPilihan);
                break;
            case MenuEntry::DistribusiSkor:
                ShowStatistics(windows_.DistribusiSkor);
                break;
            case MenuEntry::BatasTanda:
                BatasTanda();
                break;
            case MenuEntry::GrafikSkor:
                ShowChart(windows_.GrafikSkor);
                break;
            case MenuEntry::PetaButir:
                ShowChart(windows_.PetaButir);
                break;
            case MenuEntry::GrafikPilihan:
                ShowChart(windows_.GrafikPilihan);
                break;
            case MenuEntry::EksporBukuKerja:
                EksporBukuKerja();
                break;
            case MenuEntry::LaporanPdf:
                LaporanPdf();
                break;
            case MenuEntry::LaporanRingkas:
                LaporanRingkas();
                break;
            case MenuEntry::KopLaporan:
                KopLaporan();
                break;
            case MenuEntry::AnalisisPaket:
                AnalisisPaket();
                break;
            case MenuEntry::KisiKisi:
                KisiKisi();
                break;
            case MenuEntry::AnalisisKd:
                ShowStatistics(windows_.AnalisisKd);
                break;
            case MenuEntry::KetuntasanSiswa:
                ShowStatistics(windows_.KetuntasanSiswa);
                break;
            case MenuEntry::AnalisisRasch:
                ShowStatistics(windows_.AnalisisRasch);
                break;
            case MenuEntry::PetaWright:
                ShowChart(windows_.PetaWright);
                break;
            // Count marks the number of entries, not a command.
            case MenuEntry::Count:
                break;
        }
    });
}

// The recent-file list follows the enabled state of "Baca File yg Ada".
void TFUtama::ClickRecent(std::size_t index) {
    if (!Enabled(MenuEntry::BacaFile)) return;
    Run([&] { BacaFileTerakhir(index); });
}

const std::vector<std::string>& TFUtama::RecentFiles() const {
    return session_.Recent.Files;
}

// Arguments are joined with single spaces, so a path the shell split at spaces is rebuilt:
// {"Data", "Ujian.nil"} becomes "Data Ujian.nil". IsFirstShow is cleared only when OpenFile did
// not throw.
void TFUtama::FirstShow(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !IsFirstShow) return;
    std::string path;
    for (const auto& argument : arguments) path += (path.empty() ? "" : " ") + argument;
    Run([&] {
        OpenFile(path);
        IsFirstShow = false;
    });
}

// close stays false when SaveFirst throws, so an error keeps the window open.
bool TFUtama::CanClose() {
    bool close = false;
    Run([&] { close = SaveFirst(); });
    return close;
}

// The scoring entries and the statistics are always enabled here. The six analyses in kAnalyses
// follow IsNeedRecalc, and stale data also invalidate the upper and lower groups window. The
// caption showing the file name is updated at the same time.
void TFUtama::UpdateMenuState() {
    Enable(MenuEntry::Penyekoran);
    Enable(MenuEntry::OlahSemua);
    Enable(MenuEntry::SkorDibobot);
    for (MenuEntry entry : kStatistics) Enable(entry);
    const bool stale = raw_.IsNeedRecalc;
    for (MenuEntry entry : kAnalyses) Enable(entry, !stale);
    if (stale) windows_.UnggulAsor.Invalidate();
    LNamaFile = session_.FileName();
}

// True lets the calling command go on; every command that replaces the data returns when this is
// false.
bool TFUtama::SaveFirst() {
    // Cancelling the save dialog keeps the unsaved answers: the calling
    // command stops as after "BATAL".
    return session_.SaveFirst([this] { return prompts_.AskSaveFirst(); },
                              [this] { return Simpan(); });
}

void TFUtama::BuatFileBaru() {
    if (!SaveFirst()) return;
    // If the answer-info dialog is cancelled, the saved state stays and the editor is not started.
    if (!prompts_.ShowInfoJawaban(infoJawaban_)) return;
    editor_.StartNewData(infoJawaban_);
    StartEditingNewData();
}

// Enables the editing and scoring entries and the statistics, but not kAnalyses, which wait for
// UpdateMenuState after the editor closes.
void TFUtama::StartEditingNewData() {
    for (MenuEntry entry : {MenuEntry::EditDataMentah, MenuEntry::Simpan, MenuEntry::SaveAs,
                            MenuEntry::Penyekoran, MenuEntry::SkorDibobot, MenuEntry::OlahSemua})
        Enable(entry);
    for (MenuEntry entry : kStatistics) Enable(entry);
    EditDataMentah();
}

void TFUtama::ImporData(const std::string& path) {
    if (!SaveFirst()) return;
    // Only an import the editor reports as completed switches to editing the new data.
    if (editor_.RunImport(path)) StartEditingNewData();
}

// A dropped file goes through Run and the same save-first question as the menu's import.
void TFUtama::DropFile(const std::string& path) {
    Run([&] { ImporData(path); });
}

void TFUtama::BacaFile() {
    if (!SaveFirst()) return;
    const auto path = prompts_.AskOpenProject(DialogOwner::MainWindow);
    if (!path) return;
    OpenFile(*path);
}

void TFUtama::BacaFileTerakhir(std::size_t index) {
    if (index >= RecentFiles().size()) return;
    const std::string path = RecentFiles()[index];  // opening reorders the list
    // A file that is gone: say which, and offer to take it off the list
    // (any other failure to open it is the loader's to report).
    std::error_code error;
    // exists sets error when it cannot check, and only a file known to be missing is offered for
    // removal. Other cases fall through to OpenFile. The check comes before SaveFirst, so a
    // missing file never asks to save.
    if (!std::filesystem::exists(path, error) && !error) {
        if (prompts_.Confirm(FormatMessage(msg::kFileTerakhirHilang, path)))
            session_.ForgetRecent(path);
        return;
    }
    if (!SaveFirst()) return;
    OpenFile(path);
}

void TFUtama::OpenFile(const std::string& path) {
    // All or nothing: a failed or stopped open changes nothing.
    OpenProjectFile(session_, prompts_, path);
    // If OpenProjectFile throws, none of the steps below run, and the grid, the windows and the
    // menu keep their state.
    editor_.LoadGridFromData();
    windows_.ProjectOpened();
    ShowEditor();
    UpdateMenuState();
    Enable(MenuEntry::EditDataMentah);
    Enable(MenuEntry::Simpan);
    Enable(MenuEntry::SaveAs);
}

// Returns the session's result, which SaveFirst uses to decide whether the calling command may go
// on.
bool TFUtama::Simpan() {
    return session_.Save([this](const std::string& proposed) {
        return prompts_.AskSaveProject(DialogOwner::MainWindow, proposed);
    });
}

void TFUtama::SimpanDgNamaLain() {
    session_.SaveAs([this](const std::string& proposed) {
        return prompts_.AskSaveProject(DialogOwner::MainWindow, proposed);
    });
}

void TFUtama::ShowView(ResultView& view) {
    view.Showing();  // brings it up to date; an error is shown first
    prompts_.ShowResultView(view);
}

// Showing and Closing bracket the editor's dialog, so the editor loads its grid before it is shown
// and handles its edits after it closes.
void TFUtama::ShowEditor() {
    editor_.Showing();
    prompts_.ShowEditor();
    editor_.Closing();
}

// The menu is updated after the editor closes, because edits there can set IsNeedRecalc.
void TFUtama::EditDataMentah() {
    ShowEditor();
    UpdateMenuState();
}

void TFUtama::PenyekoranData() {
    // An empty key throws CalculationError, which Run shows as an error; the same guard opens
    // every command that scores answers.
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    ShowView(windows_.Skor);
    UpdateMenuState();
}

void TFUtama::ShowStatistics(ResultView& view) {
    // Like the score windows they score the answers first, which needs a key.
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    ShowView(view);
    UpdateMenuState();
}

// The thresholds are edited in place on the shared statistics settings.
void TFUtama::BatasTanda() {
    prompts_.EditThresholds(windows_.Statistics.Thresholds);
}

void TFUtama::ShowChart(TFGrafik& chart) {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    chart.Showing();
    prompts_.ShowChart(chart);
    UpdateMenuState();
}

void TFUtama::EksporBukuKerja() {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    TFPilihLaporan choice;
    choice.ForWorkbook(raw_.Count(), windows_.DecimalSeparator());
    if (!prompts_.AskReportScope(choice)) return;
    const auto path =
        prompts_.AskExportFile(ExportKind::Workbook, ExportFileName(session_.FileName(), ".xlsx"));
    if (!path) return;
    // SaveTables returns a warning, or an empty string when there is none. The file-written notice
    // is shown either way.
    const std::string warning = SaveTables(windows_, NamedGrids(windows_), &raw_, false,
                                           windows_.DecimalSeparator(), *path, choice.Choice);
    if (!warning.empty()) prompts_.ShowMessage(ShownMessage(warning));
    prompts_.ShowFileWritten(FormatMessage(msg::kEksporSelesai, *path), *path);
    UpdateMenuState();
}

void TFUtama::LaporanPdf() {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    if (!WriteReportPdf) throw NilaraError(msg::kLaporanPdfTanpaDesktop);
    // The whole report first, as it has always been collected here; the
    // one without the lists after it, and the whole one set aside (moved,
    // not copied: it may hold millions of lines) meanwhile.
    ReportText& preview = windows_.MemoCetak.MCetak;
    // The full report is collected and the three charts refreshed, then the pages are counted. A
    // missing counter gives 0.
    windows_.CollectReports(ReportScope::Full);
    for (TFGrafik* chart : {&windows_.GrafikSkor, &windows_.PetaButir, &windows_.GrafikPilihan})
        chart->Refresh();
    const auto pages = [this] { return CountReportPdfPages ? CountReportPdfPages() : 0; };
    const int fullPages = pages();
    ReportText full = std::move(preview);
    // The preview is cleared after the move so the shorter report is collected into an empty text.
    preview.Clear();
    windows_.CollectReports(ReportScope::WithoutSubjectLists);
    TFPilihLaporan choice;
    // The dialog is offered both page counts, for example 120 for the full report against 15
    // without the lists.
    choice.ForPdf(raw_.Count(), fullPages, pages(), windows_.DecimalSeparator());
    const bool chosen = prompts_.AskReportScope(choice);
    // A cancelled dialog or a choice of the full report moves the full text back. Any other choice
    // leaves the shorter report in the preview that the PDF is drawn from.
    if (!chosen || choice.Choice == ReportScope::Full) preview = std::move(full);
    if (!chosen) return;
    const auto path =
        prompts_.AskExportFile(ExportKind::Report, ExportFileName(session_.FileName(), ".pdf"));
    if (!path) return;
    // Drawing every page is long work; the preview and the charts it reads
    // stay as they are meanwhile.
    prompts_.RunLong([&](Progress& progress) { WriteReportPdf(*path, progress); });
    prompts_.ShowFileWritten(FormatMessage(msg::kLaporanPdfSelesai, *path), *path);
    UpdateMenuState();
}

// Ok stores the heading only when the dialog is accepted; the return value tells the caller
// whether it was.
bool TFUtama::AskKopLaporan() {
    kopLaporan_.Showing();
    if (!prompts_.ShowKopLaporan(kopLaporan_)) return false;
    kopLaporan_.Ok();
    return true;
}

void TFUtama::KopLaporan() {
    AskKopLaporan();
}

void TFUtama::AnalisisPaket() {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    // A project without pakets gets a message, not an error.
    if (!windows_.AnalisisPaket.HasPakets()) {
        prompts_.ShowMessage(msg::kTanpaPaket);
        return;
    }
    ShowStatistics(windows_.AnalisisPaket);
}

void TFUtama::LaporanRingkas() {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    if (!WriteSummaryPdf) throw NilaraError(msg::kLaporanPdfTanpaDesktop);
    // Asked once: the heading is kept in the project.
    if (kopLaporan_.NoHeading() && !AskKopLaporan()) return;
    const auto path = prompts_.AskExportFile(ExportKind::Report,
                                             ExportFileName(session_.FileName(), "-ringkas.pdf"));
    if (!path) return;
    // Only the score histogram is refreshed here, unlike LaporanPdf's three charts.
    windows_.GrafikSkor.Refresh();
    WriteSummaryPdf(*path);
    UpdateMenuState();
    prompts_.ShowFileWritten(FormatMessage(msg::kLaporanPdfSelesai, *path), *path);
}

// The map of KDs needs no key, so it has no key guard; the menu is updated after the dialog
// closes.
void TFUtama::KisiKisi() {
    kisiKisi_.Showing();
    prompts_.ShowKisiKisi(kisiKisi_);
    UpdateMenuState();
}

void TFUtama::SkorDibobot() {
    if (raw_.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisiMenu);
    ShowView(windows_.SkorDibobot);
    UpdateMenuState();
}

}  // namespace nilara
