// What the main window and the raw data editor ask of the user beyond a
// result window's questions: the beep, the project questions and dialogs,
// and the modal windows they open. Only the desktop program and the tests
// answer them; nilara-cli opens and saves projects through the workflows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Progress.h"
#include "views/UserPrompts.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {

class TFImporData;
class TFInfoJawaban;
class TFKisiKisi;
class TFKopLaporan;
class TFPilihLaporan;
struct FlagThresholds;
class ResultView;
class TFGrafik;

// Whose file dialog: the main window's and the editor's differ in filters.
enum class DialogOwner { MainWindow, Editor };

class DesktopPrompts : public UserPrompts {
  public:
    virtual void Beep() = 0;

    // The save-first question ("&YA", "&TIDAK", "BATAL"; the close box is
    // BATAL).
    virtual SaveFirstAnswer AskSaveFirst() = 0;
    // The new-data dialog; true when it ended with OK (the close box counts
    // as cancel even when the fields were valid).
    virtual bool ShowInfoJawaban(TFInfoJawaban& dialog) = 0;
    // Project file dialogs: a chosen path, or nothing when cancelled. The
    // save dialog starts at `preset` when one is given, else at the name last
    // chosen in it.
    virtual std::optional<std::string> AskOpenProject(DialogOwner owner) = 0;
    virtual std::optional<std::string> AskSaveProject(DialogOwner owner,
                                                      const std::string& preset) = 0;
    // Modal windows.
    virtual void ShowEditor() = 0;
    virtual void ShowChart(TFGrafik& chart) = 0;
    virtual void ShowAbout() = 0;
    // The flag limits of the statistics windows; true when changed (the
    // desktop program keeps them in the user's settings).
    virtual bool EditThresholds(FlagThresholds& thresholds) = 0;
    // The import wizard, starting at wizard.StartPath when one is set; true
    // when it ended with "Buka di Editor" on a finished import.
    virtual bool ShowImportWizard(TFImporData& wizard) = 0;
    // The summary report's heading, its fields filled by Showing; true when
    // it ended with OK (the caller then stores the fields).
    virtual bool ShowKopLaporan(TFKopLaporan& dialog) = 0;
    // The kisi-kisi, its rows filled by Showing; OK runs dialog.Ok(), and
    // an error it throws is shown with the dialog kept open. True when it
    // ended with OK.
    virtual bool ShowKisiKisi(TFKisiKisi& dialog) = 0;
    // The whole PDF report or workbook, or the one without the per-subject
    // lists (dialog.Choice); false when cancelled.
    virtual bool AskReportScope(TFPilihLaporan& dialog) = 0;
};

// Opens the project as ProjectSession::Open does, its reading as long work:
// "Batal" or an error leaves the open project as it was.
inline void OpenProjectFile(ProjectSession& session, DesktopPrompts& prompts,
                            const std::string& path) {
    LoadedProject loaded;
    prompts.RunLong([&](Progress& progress) { loaded = session.Read(path, progress); });
    session.Take(path, loaded);
}

}  // namespace nilara
