#include "ui/DesktopApp.h"

#include <QApplication>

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
    Editor.reset();
}

}  // namespace nilara::ui
