// The result windows' logic, created once in the program's window order, and
// the all-analyses command that drives them all.
#pragma once

#include <functional>

#include "core/Progress.h"
#include "views/FormAnalisisKd.h"
#include "views/FormAnalisisPaket.h"
#include "views/FormAnalisisRasch.h"
#include "views/FormDayaPembeda.h"
#include "views/FormDistribusiSkor.h"
#include "views/FormEditBobot.h"
#include "views/FormGrafik.h"
#include "views/FormKetuntasan.h"
#include "views/FormKorelasiButir.h"
#include "views/FormLembarJawaban.h"
#include "views/FormMemoCetak.h"
#include "views/FormPengecoh.h"
#include "views/FormPerubahanSkor.h"
#include "views/FormReliabilitas.h"
#include "views/FormSkor.h"
#include "views/FormSkordiBobot.h"
#include "views/FormStatistikButir.h"
#include "views/FormStatistikPilihan.h"
#include "views/FormStatistikTes.h"
#include "views/FormTingkatKesukaran.h"
#include "views/FormUnggulAsor.h"
#include "views/ItemRuleCommands.h"
#include "views/KdBoard.h"
#include "views/ReportScope.h"
#include "views/StatisticsBoard.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

class AppObjects;
class TCetakMultiSG;
class TCetakSG;
class TGlobal;
class TKopLaporan;
class TPetaKd;
class UserPrompts;

class ResultWindows {
  private:
    // Before the views, which keep references to them.
    AnalysisRunner runner_;
    UserPrompts& prompts_;
    const TGlobal& global_;
    TCetakSG& cetakSG_;
    TCetakMultiSG& cetakMultiSG_;
    const TKopLaporan& kop_;
    const TPetaKd& petaKd_;

  public:
    // Hands each view the objects it shows and the workflows it runs.
    ResultWindows(AppObjects& app, UserPrompts& prompts);
    ~ResultWindows();
    ResultWindows(const ResultWindows&) = delete;
    ResultWindows& operator=(const ResultWindows&) = delete;

    // Members are created in this order and destroyed in reverse: the
    // preview and the weight dialog before the views that keep references
    // to them.
    TFMemoCetak MemoCetak;
    TdmCetak DmCetak;
    TFEditBobot EditBobot;
    TFSkor Skor;
    TFUnggulAsor UnggulAsor;
    TFReliabilitasTes Reliabilitas;
    TFDayaPembeda DayaPembeda;
    TFPengecoh Pengecoh;
    TFKorelasiButir KorelasiButir;
    TFTingkatKesukaran TingkatKesukaran;
    TFSkorDibobot SkorDibobot;
    // The deeper statistics: one result shared by their four windows.
    StatisticsBoard Statistics;
    // An item voided or given several keys from Statistik Butir (or the
    // editor): the scores before and after, a window in no list of the
    // exports or of nilara-cli.
    TFPerubahanSkor PerubahanSkor;
    ItemRuleCommands RuleCommands;
    TFReliabilitasLengkap ReliabilitasLengkap;
    TFStatistikButir StatistikButir;
    TFStatistikPilihan StatistikPilihan;
    TFDistribusiSkor DistribusiSkor;
    // The Rasch model (not among the windows of "Olah Semua Otomatis").
    TFAnalisisRasch AnalisisRasch;
    // The chart windows, drawn from the same statistics.
    TFGrafik GrafikSkor;
    TFGrafik PetaButir;
    TFGrafik GrafikPilihan;
    // The Wright map of the Rasch window's fit.
    TFGrafik PetaWright;
    // A test given as several pakets: not among All(), so a project without
    // pakets exports and reports as before.
    TFAnalisisPaket AnalisisPaket;
    // Each subject's sheet in their paket's numbering (not among All()
    // either).
    TFLembarJawaban LembarJawaban;
    // The sub-scores per KD: one result shared by their two windows, which
    // join the lists below only with the project's kisi-kisi.
    KdBoard Kd;
    TFAnalisisKd AnalisisKd;
    TFKetuntasanSiswa KetuntasanSiswa;
    // The daya serap per KD as "Analisis per KD" shows it, opened from there.
    TFGrafik GrafikDayaSerap;

    // A project was just opened ("Baca File yg Ada"): the score windows show
    // the scores as the file stored them, nothing is computed.
    void ProjectOpened();

    // "Olah Semua Otomatis": every result brought up to date and its report
    // collected into one preview (CollectReports), which is then shown. An
    // error ends the command at the failing step (it propagates to the caller).
    // The analyses are computed as long work (UserPrompts::RunLong), which
    // tells `progress` of each (nilara-cli's progress line); "Batal" there
    // leaves every result as it was.
    void OlahSemuaOtomatis(Progress& progress = NoProgress());
    void CollectReports(ReportScope scope = ReportScope::Full, Progress& progress = NoProgress());

    // Long work that reads the windows' grids but changes nothing they show
    // (UserPrompts::RunLong).
    void RunLong(const std::function<void(Progress& progress)>& work);

    // The summary report's tables (core/SummaryTables.h): the heading kept
    // in the project, the statistics brought up to date (Statistics.Refresh)
    // with the user's flag limits. Errors propagate.
    std::vector<ResultTable> SummaryTables();

    // The separator the windows show numbers with.
    char DecimalSeparator() const;

    // The window of each analysis.
    ResultView& ViewOf(Analysis analysis);

    // Every result view with the name a caller can give it, in the order
    // of ResultWindowNames.
    struct NamedView {
        std::string_view name;
        ResultView* view;
    };
    std::vector<NamedView> All();

    // The view of that name, or null.
    ResultView* ByName(std::string_view name);

    // The project has a kisi-kisi (or a KKM of its own): the KD windows'
    // tables join the exports.
    bool HasKdMap() const;
};

// The names of the result views (report --view, export --table), in the
// order their windows are made; a new result view is registered in
// ResultWindows.cpp, and the usage text reads the names from here.
std::vector<std::string_view> ResultWindowNames();

}  // namespace nilara
