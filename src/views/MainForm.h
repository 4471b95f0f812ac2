// TFUtama: the main window's logic: its menu state, the file-name line and
// every command of its three menu columns.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Progress.h"

namespace nilara {

class ProjectSession;
class ResultView;
class TDataMentah;
class ResultWindows;
class TFEditDatamEntah;
class TFGrafik;
class TFInfoJawaban;
class TFKisiKisi;
class TFKopLaporan;
class DesktopPrompts;

enum class MenuEntry {
    // FILE
    EditDataMentah,
    BuatFile,
    BacaFile,
    ImporData,
    Simpan,
    SaveAs,
    Keluar,
    // PENYEKORAN
    Penyekoran,
    SkorDibobot,
    OlahSemua,
    // OLAH DATA
    Reliabilitas,
    UnggulAsor,
    DayaPembeda,
    TkKesukaran,
    KorelasiButir,
    KualitasPengecoh,
    // ANALISIS LANJUT (the group below the three columns)
    ReliabilitasLengkap,
    StatistikButir,
    StatistikPilihan,
    DistribusiSkor,
    BatasTanda,
    // GRAFIK DAN EKSPOR (the group below ANALISIS LANJUT)
    GrafikSkor,
    PetaButir,
    GrafikPilihan,
    EksporBukuKerja,
    LaporanPdf,
    // LAPORAN GURU (the group below GRAFIK DAN EKSPOR)
    LaporanRingkas,
    KopLaporan,
    // PAKET, KD DAN RASCH (the group below LAPORAN GURU)
    AnalisisPaket,
    KisiKisi,
    AnalisisKd,
    KetuntasanSiswa,
    AnalisisRasch,
    PetaWright,
    Count
};

struct MenuItem {
    MenuEntry entry;
    const char* text;
};

// The three columns, top to bottom.
extern const std::array<const char*, 3> kMenuColumns;
extern const std::array<std::vector<MenuItem>, 3> kMenu;
// The group of links below them, left to right.
extern const char* const kMoreHeading;
extern const std::vector<MenuItem> kMoreLinks;
// The charts and the exports, a second group below that.
extern const char* const kChartHeading;
extern const std::vector<MenuItem> kChartLinks;
// The summary report a teacher hands in and its heading, a third group.
extern const char* const kSummaryHeading;
extern const std::vector<MenuItem> kSummaryLinks;
// The analyses of pakets, KDs and the Rasch model, a fourth group.
extern const char* const kPaketHeading;
extern const std::vector<MenuItem> kPaketLinks;

class TFUtama {
  public:
    TFUtama(const TDataMentah& raw, ProjectSession& session, DesktopPrompts& prompts,
            ResultWindows& windows, TFEditDatamEntah& editor, TFInfoJawaban& infoJawaban,
            TFKopLaporan& kopLaporan, TFKisiKisi& kisiKisi);

    bool IsFirstShow = true;
    std::string LNamaFile;  // blank until the menu is first refreshed

    bool Enabled(MenuEntry entry) const { return enabled_[static_cast<int>(entry)]; }

    // Runs a menu entry: a disabled entry ignores the click; an error that
    // stops the command is shown in the error box.
    void Click(MenuEntry entry);
    // A recent file (0 = newest) opened as "Baca File yg Ada" opens the file
    // chosen in its dialog; errors are shown as Click shows them. A file
    // that is gone is named, and taken off the list when the user agrees.
    void ClickRecent(std::size_t index);
    const std::vector<std::string>& RecentFiles() const;
    // The first showing: all command-line arguments joined by single blanks
    // name a project file to open.
    void FirstShow(const std::vector<std::string>& arguments);
    // Closing the window: the save-first question; false keeps it open.
    bool CanClose();

    void UpdateMenuState();
    void OpenFile(const std::string& path);

    // The commands (errors propagate; Click shows them).
    void BuatFileBaru();
    void BacaFile();
    // "Impor Data...", or a file dropped on the window (`path`): the
    // save-first question, the import wizard, then the editor.
    void ImporData(const std::string& path = {});
    // A file dropped on the main window: its import, errors shown.
    void DropFile(const std::string& path);
    void BacaFileTerakhir(std::size_t index);
    bool Simpan();  // false when the file dialog was cancelled
    void SimpanDgNamaLain();
    void EditDataMentah();
    void PenyekoranData();
    void SkorDibobot();
    // The flag limits of the statistics windows, edited and kept by the user.
    void BatasTanda();
    // "Ekspor Buku Kerja...": every table into one workbook, as nilara-cli
    // export writes it, or the workbook without the per-subject lists, as
    // the user chooses.
    void EksporBukuKerja();
    // "Laporan PDF...": the report of "Olah Semua Otomatis" collected into
    // the preview and the charts brought up to date; the user chooses it
    // whole or without the per-subject lists, told the pages of each
    // (CountReportPdfPages), then WriteReportPdf.
    void LaporanPdf();
    // "Laporan Ringkas...": the two pages a teacher hands in. The heading is
    // asked first when the project has none; then WriteSummaryPdf.
    void LaporanRingkas();
    // "Kop Laporan...": the summary report's heading edited.
    void KopLaporan();
    // "Analisis per Paket": its window, or a message saying why there is
    // nothing to show when the project was not given as several pakets.
    void AnalisisPaket();
    // "Kisi-kisi / KD...": the map of items to KDs and the KKM edited.
    void KisiKisi();

    // Draws the PDF report into the chosen path (the drawing is the Qt
    // layer's): the preview's text, then the three chart windows' data; run
    // as long work, told to `progress`.
    std::function<void(const std::string& path, Progress& progress)> WriteReportPdf;
    // The pages WriteReportPdf would write now, counted without drawing.
    std::function<int()> CountReportPdfPages;
    // Draws the summary report into the chosen path: the windows' summary
    // tables (ResultWindows::SummaryTables) and the score histogram.
    std::function<void(const std::string& path)> WriteSummaryPdf;

  private:
    void ShowView(ResultView& view);
    void ShowStatistics(ResultView& view);
    void ShowChart(TFGrafik& chart);
    // New data in the editor: the file and scoring entries, then the editor.
    void StartEditingNewData();
    // The editor modally: stored into the raw answers when it closes after a change.
    void ShowEditor();
    // True when the calling command may go on.
    bool SaveFirst();
    // The heading dialog; true when it ended with OK and was stored.
    bool AskKopLaporan();
    void Enable(MenuEntry entry, bool on = true) { enabled_[static_cast<int>(entry)] = on; }
    void Run(const std::function<void()>& command);

    const TDataMentah& raw_;
    ProjectSession& session_;
    DesktopPrompts& prompts_;
    ResultWindows& windows_;
    TFEditDatamEntah& editor_;
    TFInfoJawaban& infoJawaban_;
    TFKopLaporan& kopLaporan_;
    TFKisiKisi& kisiKisi_;
    std::array<bool, static_cast<int>(MenuEntry::Count)> enabled_{};
};

}  // namespace nilara
