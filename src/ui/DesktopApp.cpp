#include "ui/DesktopApp.h"

#include <QApplication>

#include "ui/Colors.h"

namespace nilara::ui {

DesktopFonts::DesktopFonts() { QApplication::setFont(DialogFont()); }

DesktopApp::DesktopApp(std::vector<std::string> arguments)
    : Main(Logic.Utama, Prompts, std::move(arguments)) {
    Objects.Global.DecimalSeparator = UserDecimalSeparator();
    Editor = std::make_unique<EditorWindow>(Logic.Editor, Prompts, &Main);
    ResultWindows& results = Logic.Results;
    for (ResultView* view : std::initializer_list<ResultView*>{
             &results.Skor, &results.UnggulAsor, &results.Reliabilitas, &results.DayaPembeda,
             &results.Pengecoh, &results.KorelasiButir, &results.TingkatKesukaran,
             &results.SkorDibobot})
        Results[view] = new ResultWindow(*view, Prompts, &Main);
    Preview = std::make_unique<PreviewWindow>(results.MemoCetak, results.DmCetak, Prompts);
    Preview->setParent(&Main, Preview->windowFlags() | Qt::Dialog);
    Prompts.Attach(&Main, Editor.get(), Preview.get(), &DialogSet, Results);
}

DesktopApp::~DesktopApp() {
    // The windows go before the logic they show.
    Preview.reset();
    for (auto& [view, window] : Results) delete window;
    Editor.reset();
}

}  // namespace nilara::ui
