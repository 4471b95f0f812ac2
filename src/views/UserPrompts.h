// What a result window's logic may ask of the user: message boxes, the
// preview, its dialogs, and the report and export file dialogs. The desktop
// answers with real widgets; tests and nilara-cli answer with scripted or
// fixed replies. The main window and the editor ask more (DesktopPrompts).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Progress.h"

namespace nilara {

class ResultView;
class TFEditBobot;
struct RaschOptions;

// What an export file dialog asks for; its filters follow.
enum class ExportKind {
    Table,     // one window's table: .csv or .xlsx
    Workbook,  // every table: .xlsx
    Picture,   // a chart: .png, .svg or .pdf
    Report,    // the report with the charts: .pdf
};

// The choice of an item's key ("Ganti Kunci..."): the question, the letters
// offered (lower case, in order) and the one proposed.
struct KeyLetterQuestion {
    std::string Text;
    std::vector<char> Letters;
    char Proposed = 0;
};

// A choice among a few answers ("Anulir Soal...", "Riwayat Perubahan..."):
// the dialog's title, the question, the answers in order and the one
// proposed.
struct ChoiceQuestion {
    std::string Title;
    std::string Text;
    std::vector<std::string> Choices;
    int Proposed = 0;
};

// The letters taken as right for one item ("Kunci Ganda..."): the question,
// the letters offered (upper case, in order) and those ticked at first.
struct KeyLettersQuestion {
    std::string Text;
    std::vector<char> Letters;
    std::string Ticked;
};

class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // The error box: application title, stop icon, one OK button; the
    // message is shown with its full stop (ShownMessage).
    virtual void ShowError(const std::string& message) = 0;
    // A plain message box: application title, no icon, one OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // The box that says a file was written (`text` names it): the desktop
    // adds "Buka Folder", which opens the folder of `path`; elsewhere the
    // plain message box.
    virtual void ShowFileWritten(const std::string& text, const std::string& path) {
        (void)path;
        ShowMessage(text);
    }
    // The yes/no confirmation with the caller's message: true for "&YA".
    virtual bool Confirm(const std::string& message) = 0;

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
    // The letter chosen, or nothing when the user cancelled.
    virtual std::optional<char> AskKeyLetter(const KeyLetterQuestion& question) = 0;
    // The index of the answer chosen, or nothing when the user cancelled.
    virtual std::optional<int> AskChoice(const ChoiceQuestion& question) = 0;
    // The letters ticked (upper case, in order), or nothing when cancelled.
    virtual std::optional<std::string> AskKeyLetters(const KeyLettersQuestion& question) = 0;
    // Shows a result window modally (its view already filled).
    virtual void ShowResultView(ResultView& view) = 0;
    // Brings the main window's menu up to date (its UpdateMenuState).
    virtual void RefreshMenu() = 0;
    // Long work, which touches nothing the windows show: the desktop runs it
    // on a worker thread behind a progress dialog whose "Batal" has the
    // work's progress throw Cancelled, the windows going on meanwhile; it
    // returns once the work ended, with the work's error if any. Here it
    // simply runs, telling `progress` (nilara-cli's progress line).
    virtual void RunLong(const std::function<void(Progress& progress)>& work,
                         Progress& progress = NoProgress()) {
        work(progress);
    }
    // The Rasch window's fit limits and extreme-score rule edited: true
    // when the user changed them. Without a dialog (nilara-cli) they stay.
    virtual bool EditRaschLimits(RaschOptions& /*options*/) { return false; }
};

}  // namespace nilara
