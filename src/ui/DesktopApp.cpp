#include "ui/DesktopApp.h"

#include <QApplication>

#include "render/ReportPdf.h"
#include "render/SummaryPdf.h"
#include "ui/Colors.h"
#include "ui/ThresholdsDialog.h"
#include "ui/UserSettings.h"

namespace nilara::ui {

DesktopFonts::DesktopFonts() {
    QApplication::setFont(DialogFont());
}

DesktopApp::DesktopApp(std::vector<std::string> arguments)
    : Main(Logic.Utama, Prompts, std::move(arguments)) {
    Objects.Global.DecimalSeparator = UserDecimalSeparator();
    Logic.Results.Statistics.Thresholds = LoadThresholds();
    Logic.Session.Recent = LoadRecentFiles();
    Logic.Session.RecentChanged = SaveRecentFiles;
    Main.Refresh();  // the recent files' links
    Editor = std::make_unique<EditorWindow>(Logic.Editor, Prompts, &Main);
    ResultWindows& results = Logic.Results;
    for (const auto& [name, view] : results.All())
        Results[view] = std::make_unique<ResultWindow>(*view, Prompts, &Main);
    Results[&results.AnalisisPaket] =
        std::make_unique<ResultWindow>(results.AnalisisPaket, Prompts, &Main);
    Results[&results.LembarJawaban] =
        std::make_unique<ResultWindow>(results.LembarJawaban, Prompts, &Main);
    Results[&results.AnalisisRasch] =
        std::make_unique<ResultWindow>(results.AnalisisRasch, Prompts, &Main);
    // The scores before and after a change of an item's rule.
    Results[&results.PerubahanSkor] =
        std::make_unique<ResultWindow>(results.PerubahanSkor, Prompts, &Main);
    // The KD windows are in no list of the exports or of nilara-cli.
    for (ResultView* view : {static_cast<ResultView*>(&results.AnalisisKd),
                             static_cast<ResultView*>(&results.KetuntasanSiswa)})
        Results[view] = std::make_unique<ResultWindow>(*view, Prompts, &Main);
    for (TFGrafik* chart : {&results.GrafikSkor, &results.PetaButir, &results.GrafikPilihan,
                            &results.PetaWright, &results.GrafikDayaSerap})
        Charts[chart] = std::make_unique<ChartWindow>(*chart, Prompts, &Main);
    Prompts.ChartWindowOf = [this](const TFGrafik& chart) { return Charts.at(&chart).get(); };
    Logic.Utama.WriteReportPdf = [this](const std::string& path, Progress& progress) {
        const ResultWindows& r = Logic.Results;
        SaveReportPdf(
            r.MemoCetak.MCetak,
            {r.GrafikSkor.Histogram(), r.PetaButir.DDMap(), r.GrafikPilihan.OptionPlots()},
            r.DecimalSeparator(), path, progress);
    };
    Logic.Utama.CountReportPdfPages = [this] {
        const ResultWindows& r = Logic.Results;
        // The page count needs the charts' pages only, not their drawing.
        return ReportPdfPages(r.MemoCetak.MCetak, {{}, {}, r.GrafikPilihan.OptionPlots()});
    };
    Logic.Utama.WriteSummaryPdf = [this](const std::string& path) {
        ResultWindows& r = Logic.Results;
        SaveSummaryPdf({r.SummaryTables(), r.GrafikSkor.Histogram()}, r.DecimalSeparator(), path);
    };
    Preview = std::make_unique<PreviewWindow>(results.MemoCetak, results.DmCetak, Prompts);
    Preview->setParent(&Main, Preview->windowFlags() | Qt::Dialog);
    Prompts.Attach(&Main, Editor.get(), Preview.get(), &DialogSet,
                   [this](const ResultView& view) { return WindowOf(view); });
    Prompts.StartFolder = [this] { return Logic.Session.Recent.LastFolder; };
}

DesktopApp::~DesktopApp() {
    // The windows go before the logic they show.
    Preview.reset();
    Results.clear();
    Charts.clear();
    Editor.reset();
}

}  // namespace nilara::ui
