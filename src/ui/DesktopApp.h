// The desktop program assembled: the application-wide objects, every
// window's logic and every Qt window, created once in that order and
// destroyed in reverse.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/ChartWindow.h"
#include "ui/Dialogs.h"
#include "ui/EditorWindow.h"
#include "ui/MainWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/QtPrompts.h"
#include "ui/ResultWindow.h"
#include "views/Windows.h"
#include "workflow/AppObjects.h"

namespace nilara::ui {

// Sets the program's fonts before any window is made.
struct DesktopFonts {
    DesktopFonts();
};

class DesktopApp {
  public:
    explicit DesktopApp(std::vector<std::string> arguments);
    ~DesktopApp();

  private:
    DesktopFonts fonts_;

  public:
    AppObjects Objects;
    QtPrompts Prompts;
    Windows Logic{Objects, Prompts};
    MainWindow Main;
    std::unique_ptr<EditorWindow> Editor;
    std::map<const ResultView*, std::unique_ptr<ResultWindow>> Results;
    std::map<const TFGrafik*, std::unique_ptr<ChartWindow>> Charts;
    std::unique_ptr<PreviewWindow> Preview;
    Dialogs DialogSet{Prompts};

    ResultWindow* WindowOf(const ResultView& view) const { return Results.at(&view).get(); }
};

}  // namespace nilara::ui
