// The user of a run without a display, shared by the commands that drive the
// result windows' logic.
#pragma once

#include <optional>
#include <string>

#include "core/Errors.h"
#include "views/UserPrompts.h"

namespace nilara::cli {

// The user of a run without a display: an error that a window would show
// ends the command, the preview is printed by the caller, and "Cetak ke file"
// gets the path named on the command line, and long work tells the run's
// progress line (`progress`).
class CliPrompts : public UserPrompts {
  public:
    explicit CliPrompts(std::string reportFile, Progress& progress = NoProgress())
        : reportFile_(std::move(reportFile)), progress_(progress) {}

    void ShowError(const std::string& message) override { throw NilaraError(message); }
    void ShowMessage(const std::string& text) override { throw NilaraError(text); }
    // No key is fixed and no item's rule changed from here.
    bool Confirm(const std::string&) override { return false; }
    std::optional<char> AskKeyLetter(const KeyLetterQuestion&) override { return std::nullopt; }
    std::optional<int> AskChoice(const ChoiceQuestion&) override { return std::nullopt; }
    std::optional<std::string> AskKeyLetters(const KeyLettersQuestion&) override {
        return std::nullopt;
    }
    void ShowResultView(ResultView&) override {}
    void ShowPreview() override {}
    void ShowEditBobot(TFEditBobot&) override {}
    void ShowInfoBatasSig() override {}
    std::optional<std::string> AskReportFile(const std::string&) override { return reportFile_; }
    std::optional<std::string> AskExportFile(ExportKind, const std::string&) override {
        return std::nullopt;
    }
    void RefreshMenu() override {}
    void RunLong(const std::function<void(Progress& progress)>& work, Progress&) override {
        work(progress_);
    }

  private:
    std::string reportFile_;
    Progress& progress_;
};

}  // namespace nilara::cli
