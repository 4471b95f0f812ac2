// Everything a window's logic needs from the user goes through this one
// interface: message boxes, the beep, modal dialogs and windows, file
// dialogs. The desktop layer answers with real widgets; tests and nilara-cli
// answer with scripted or fixed replies.
#pragma once

#include <optional>
#include <string>

#include "workflow/ProjectWorkflow.h"

namespace nilara {

class TFEditBobot;
class TFImporData;
class TFInfoJawaban;
struct FlagThresholds;
class ResultView;
class TFGrafik;

// What an export file dialog asks for; its filters follow.
enum class ExportKind {
    Table,     // one window's table: .csv or .xlsx
    Workbook,  // every table: .xlsx
    Picture,   // a chart: .png, .svg or .pdf
    Report,    // the report with the charts: .pdf
};

// Whose file dialog: the main window's and the editor's differ in filters.
enum class DialogOwner { MainWindow, Editor };

class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // The error box: application title, stop icon, one OK button; the
    // message is shown with its full stop (ShownMessage).
    virtual void ShowError(const std::string& message) = 0;
    // A plain message box: application title, no icon, one OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void Beep() = 0;

    // Shows the report preview modally and returns when it is closed.
    virtual void ShowPreview() = 0;
    // Shows the answer weight dialog modally; the dialog's state tells how
    // it ended.
    virtual void ShowEditBobot(TFEditBobot& dialog) = 0;
    // Shows the significance information dialog modally.
    virtual void ShowInfoBatasSig() = 0;
    // The report file dialog of "Cetak ke file": a chosen path, or nothing
    // when the user cancelled.
    virtual std::optional<std::string> AskReportFile(const std::string& proposedName) = 0;
    // The file dialog of an export or a picture, proposing `proposedName`:
    // a chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> AskExportFile(ExportKind kind,
                                                     const std::string& proposedName) = 0;
    // Brings the main window's menu up to date (its UpdateMenuState).
    virtual void RefreshMenu() = 0;

    // The save-first question ("&YA", "&TIDAK", "BATAL"; the close box is
    // BATAL).
    virtual SaveFirstAnswer AskSaveFirst() = 0;
    // The yes/no confirmation with the caller's message: true for "&YA".
    virtual bool Confirm(const std::string& message) = 0;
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
    virtual void ShowResultView(ResultView& view) = 0;
    virtual void ShowChart(TFGrafik& chart) = 0;
    virtual void ShowAbout() = 0;
    // The flag limits of the statistics windows; true when changed (the
    // desktop program keeps them in the user's settings).
    virtual bool EditThresholds(FlagThresholds& thresholds) = 0;
    // The import wizard, starting at wizard.StartPath when one is set; true
    // when it ended with "Buka di Editor" on a finished import.
    virtual bool ShowImportWizard(TFImporData& wizard) = 0;
};

}  // namespace nilara
