#include "views/ResultWindows.h"

#include <optional>

#include "core/Global.h"
#include "core/SummaryTables.h"
#include "views/UserPrompts.h"
#include "workflow/AppObjects.h"
#include "workflow/RaschWorkflow.h"

namespace nilara {

namespace {
ViewContext Context(AppObjects& app, TFMemoCetak& memo, UserPrompts& prompts,
                    AnalysisRunner& runner) {
    return {app.Global, app.CetakSG, memo.MCetak, prompts, runner};
}
}  // namespace

ResultWindows::ResultWindows(AppObjects& app, UserPrompts& prompts)
    : runner_(app),
      prompts_(prompts),
      global_(app.Global),
      cetakSG_(app.CetakSG),
      cetakMultiSG_(app.CetakMultiSG),
      kop_(app.Kop),
      petaKd_(app.PetaKd),
      MemoCetak(app.Global),
      Skor(Context(app, MemoCetak, prompts, runner_), app.Skor),
      UnggulAsor(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Analyses,
                 app.CetakMultiSG),
      Reliabilitas(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Reliabilitas),
      DayaPembeda(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Pembeda),
      Pengecoh(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Mentah, app.Pengecoh,
               app.TeksPilihan),
      KorelasiButir(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Korelasi),
      TingkatKesukaran(Context(app, MemoCetak, prompts, runner_), app.Skor, app.Kesukaran),
      SkorDibobot(Context(app, MemoCetak, prompts, runner_), app.Skor, EditBobot),
      Statistics(runner_),
      PerubahanSkor(Context(app, MemoCetak, prompts, runner_)),
      RuleCommands(app.Mentah, runner_, prompts, PerubahanSkor),
      ReliabilitasLengkap(Context(app, MemoCetak, prompts, runner_), Statistics),
      StatistikButir(Context(app, MemoCetak, prompts, runner_), Statistics, RuleCommands),
      StatistikPilihan(Context(app, MemoCetak, prompts, runner_), Statistics, app.TeksPilihan),
      DistribusiSkor(Context(app, MemoCetak, prompts, runner_), Statistics),
      AnalisisRasch(Context(app, MemoCetak, prompts, runner_), app),
      GrafikSkor(ChartKind::Histogram, app.Global, Statistics, app.Skor, app.Mentah,
                 app.TeksPilihan, prompts),
      PetaButir(ChartKind::DDMap, app.Global, Statistics, app.Skor, app.Mentah, app.TeksPilihan,
                prompts),
      GrafikPilihan(ChartKind::OptionPlots, app.Global, Statistics, app.Skor, app.Mentah,
                    app.TeksPilihan, prompts),
      PetaWright(ChartKind::WrightMap, app.Global, Statistics, app.Skor, app.Mentah,
                 app.TeksPilihan, prompts),
      AnalisisPaket(Context(app, MemoCetak, prompts, runner_), Statistics),
      LembarJawaban(Context(app, MemoCetak, prompts, runner_), app.Mentah, app.PaketSoal, app.Skor),
      Kd(runner_, app.Global),
      AnalisisKd(Context(app, MemoCetak, prompts, runner_), Kd),
      KetuntasanSiswa(Context(app, MemoCetak, prompts, runner_), Kd),
      GrafikDayaSerap(ChartKind::DayaSerap, app.Global, Statistics, app.Skor, app.Mentah,
                      app.TeksPilihan, prompts) {
    // The map shows the Rasch window's fit, brought up to date first.
    PetaWright.RaschSource = [this]() -> const RaschResult* {
        AnalisisRasch.UpdateView();
        return AnalisisRasch.Run() ? &AnalisisRasch.Run()->Result : nullptr;
    };
    // The figures the KD window shows; computed here only when it has none.
    GrafikDayaSerap.KdSource = [this] {
        if (!Kd.Result()) Kd.Refresh();
        return Kd.Result();
    };
}

ResultWindows::~ResultWindows() {
    // The preview's lists read the views' grids, which go first: it is
    // emptied before, so that they need not keep a copy on the way out.
    MemoCetak.MCetak.Clear();
}

void ResultWindows::ProjectOpened() {
    Skor.FillGrid();
    SkorDibobot.FillGrid();
}

void ResultWindows::OlahSemuaOtomatis(Progress& progress) {
    CollectReports(ReportScope::Full, progress);
    prompts_.ShowPreview();
    prompts_.RefreshMenu();
}

namespace {

// While it lives, the report builders leave their grids out when asked.
class GridsLeftOut {
  public:
    GridsLeftOut(TCetakSG& single, TCetakMultiSG& multi, bool leaveOut)
        : single_(single), multi_(multi) {
        single_.GridLeftOut = multi_.GridLeftOut = leaveOut;
    }
    ~GridsLeftOut() { single_.GridLeftOut = multi_.GridLeftOut = false; }
    GridsLeftOut(const GridsLeftOut&) = delete;
    GridsLeftOut& operator=(const GridsLeftOut&) = delete;

  private:
    TCetakSG& single_;
    TCetakMultiSG& multi_;
};

}  // namespace

void ResultWindows::CollectReports(ReportScope scope, Progress& progress) {
    const bool withoutLists = scope == ReportScope::WithoutSubjectLists;
    const auto build = [&](ResultView& view, bool clearFirst) {
        const GridsLeftOut leftOut(cetakSG_, cetakMultiSG_, withoutLists && view.ListsSubjects());
        view.BuildReport(clearFirst);
    };
    // The weighted scores go into the report before the groups put the list
    // into score order (their table keeps the list as scored).
    SkorDibobot.UpdateView();
    // Every analysis brought up to date as nilara-cli json does it (the
    // distractors beside the rest on a long list), computed as long work
    // into objects of its own: a stop leaves every result as it was. Once
    // taken over, each window refills from the results without computing
    // and adds its report.
    std::optional<EveryAnalysisRun> run;
    prompts_.RunLong([&](Progress& shown) { run.emplace(runner_.ComputeEveryAnalysis(shown)); },
                     progress);
    build(SkorDibobot, true);
    runner_.TakeOver(*run, [&](Analysis analysis) {
        ResultView& view = ViewOf(analysis);
        view.ShowComputed();
        build(view, false);
    });
}

void ResultWindows::RunLong(const std::function<void(Progress& progress)>& work) {
    prompts_.RunLong(work);
}

std::vector<ResultTable> ResultWindows::SummaryTables() {
    Statistics.Refresh();
    return BuildSummaryTables(kop_, Statistics.Result());
}

char ResultWindows::DecimalSeparator() const {
    return global_.DecimalSeparator;
}

ResultView& ResultWindows::ViewOf(Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability:
            return Reliabilitas;
        case Analysis::Groups:
            return UnggulAsor;
        case Analysis::Discrimination:
            return DayaPembeda;
        case Analysis::Difficulty:
            return TingkatKesukaran;
        case Analysis::Correlation:
            return KorelasiButir;
        case Analysis::Distractors:
            return Pengecoh;
    }
    return Reliabilitas;
}

namespace {

struct WindowEntry {
    std::string_view name;
    ResultView& (*of)(ResultWindows&);
};

constexpr WindowEntry kWindows[] = {
    {"skor", [](ResultWindows& w) -> ResultView& { return w.Skor; }},
    {"unggul-asor", [](ResultWindows& w) -> ResultView& { return w.UnggulAsor; }},
    {"reliabilitas", [](ResultWindows& w) -> ResultView& { return w.Reliabilitas; }},
    {"daya-pembeda", [](ResultWindows& w) -> ResultView& { return w.DayaPembeda; }},
    {"pengecoh", [](ResultWindows& w) -> ResultView& { return w.Pengecoh; }},
    {"korelasi", [](ResultWindows& w) -> ResultView& { return w.KorelasiButir; }},
    {"kesukaran", [](ResultWindows& w) -> ResultView& { return w.TingkatKesukaran; }},
    {"skor-dibobot", [](ResultWindows& w) -> ResultView& { return w.SkorDibobot; }},
    {"reliabilitas-lengkap", [](ResultWindows& w) -> ResultView& { return w.ReliabilitasLengkap; }},
    {"statistik-butir", [](ResultWindows& w) -> ResultView& { return w.StatistikButir; }},
    {"statistik-pilihan", [](ResultWindows& w) -> ResultView& { return w.StatistikPilihan; }},
    {"distribusi-skor", [](ResultWindows& w) -> ResultView& { return w.DistribusiSkor; }},
};

}  // namespace

std::vector<ResultWindows::NamedView> ResultWindows::All() {
    std::vector<NamedView> all;
    for (const WindowEntry& entry : kWindows) all.push_back({entry.name, &entry.of(*this)});
    return all;
}

std::vector<std::string_view> ResultWindowNames() {
    std::vector<std::string_view> names;
    for (const WindowEntry& entry : kWindows) names.push_back(entry.name);
    return names;
}

bool ResultWindows::HasKdMap() const {
    return !petaKd_.Empty();
}

ResultView* ResultWindows::ByName(std::string_view name) {
    for (const NamedView& named : All())
        if (named.name == name) return named.view;
    return nullptr;
}

}  // namespace nilara
