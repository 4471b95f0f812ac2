// The desktop answers to the logic's questions: Qt message boxes, the
// program's own dialogs, file dialogs, and the modal windows.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "views/DesktopPrompts.h"

class QFileDialog;
class QWidget;

namespace nilara::ui {

class ResultWindow;
class ChartWindow;
class EditorWindow;
class PreviewWindow;
class MainWindow;
class Dialogs;

class QtPrompts : public DesktopPrompts {
  public:
    // The windows, once they all exist.
    void Attach(MainWindow* main, EditorWindow* editor, PreviewWindow* preview, Dialogs* dialogs,
                std::function<ResultWindow*(const ResultView&)> windowOf);

    // Runs a command; an error that stops it is shown in the error box.
    void Guard(const std::function<void()>& command);

    void ShowError(const std::string& message) override;
    void ShowMessage(const std::string& text) override;
    void ShowFileWritten(const std::string& text, const std::string& path) override;
    void Beep() override;
    void ShowPreview() override;
    void ShowEditBobot(TFEditBobot& dialog) override;
    void ShowInfoBatasSig() override;
    std::optional<std::string> AskReportFile(const std::string& proposedName) override;
    std::optional<std::string> AskExportFile(ExportKind kind,
                                             const std::string& proposedName) override;
    void RefreshMenu() override;
    SaveFirstAnswer AskSaveFirst() override;
    bool Confirm(const std::string& message) override;
    std::optional<char> AskKeyLetter(const KeyLetterQuestion& question) override;
    std::optional<int> AskChoice(const ChoiceQuestion& question) override;
    std::optional<std::string> AskKeyLetters(const KeyLettersQuestion& question) override;
    bool ShowInfoJawaban(TFInfoJawaban& dialog) override;
    std::optional<std::string> AskOpenProject(DialogOwner owner) override;
    std::optional<std::string> AskSaveProject(DialogOwner owner,
                                              const std::string& preset) override;
    void ShowEditor() override;
    void ShowResultView(ResultView& view) override;
    void ShowChart(TFGrafik& chart) override;
    void ShowAbout() override;
    bool EditThresholds(FlagThresholds& thresholds) override;
    bool EditRaschLimits(RaschOptions& options) override;
    bool ShowImportWizard(TFImporData& wizard) override;
    bool ShowKopLaporan(TFKopLaporan& dialog) override;
    bool ShowKisiKisi(TFKisiKisi& dialog) override;
    bool AskReportScope(TFPilihLaporan& dialog) override;
    // The dialog shows the work's progress; `progress` is not told.
    void RunLong(const std::function<void(Progress& progress)>& work, Progress& progress) override;

    // Opens a folder for "Buka Folder" (the desktop's file manager; tests
    // note the folder instead).
    std::function<void(const QUrl& folder)> OpenFolder;
    // Where the project file dialogs start: the last folder used.
    std::function<std::string()> StartFolder;
    // The window of each chart, once they exist.
    std::function<ChartWindow*(const TFGrafik&)> ChartWindowOf;

    // The window message boxes and dialogs belong to: the topmost modal one.
    QWidget* Parent() const;
    // Beeps so far: a beep cannot be seen or heard on every platform.
    int BeepCount() const { return beeps_; }

  private:
    void StartInLastFolder(QFileDialog& dialog) const;

    MainWindow* main_ = nullptr;
    EditorWindow* editor_ = nullptr;
    PreviewWindow* preview_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    std::function<ResultWindow*(const ResultView&)> windowOf_;
    QString lastSaved_[2];  // the name last chosen in each owner's save dialog
    int beeps_ = 0;
};

// The application title of every message box.
inline constexpr const char* kAppTitle = "Nilara V4";

}  // namespace nilara::ui
