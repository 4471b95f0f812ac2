// The user of a run without a display, shared by the commands that drive the
// windows' logic.
#pragma once

#include <optional>
#include <string>

#include "core/Errors.h"
#include "views/UserPrompts.h"

namespace nilara::cli {

// The user of a run without a display: an error that a window would show
// ends the command, the preview is printed by the caller, and "Cetak ke file"
// gets the path named on the command line.
class CliPrompts : public UserPrompts {
  public:
    explicit CliPrompts(std::string reportFile) : reportFile_(std::move(reportFile)) {}

    void ShowError(const std::string& message) override { throw NilaraError(message); }
    void ShowMessage(const std::string& text) override { throw NilaraError(text); }
    void Beep() override {}
    void ShowPreview() override {}
    void ShowEditBobot(TFEditBobot&) override {}
    void ShowInfoBatasSig() override {}
    std::optional<std::string> AskReportFile(const std::string&) override { return reportFile_; }
    std::optional<std::string> AskExportFile(ExportKind, const std::string&) override {
        return std::nullopt;
    }
    void RefreshMenu() override {}
    // Nothing else is asked on this path.
    SaveFirstAnswer AskSaveFirst() override { return SaveFirstAnswer::No; }
    bool Confirm(const std::string&) override { return false; }
    bool ShowInfoJawaban(TFInfoJawaban&) override { return false; }
    std::optional<std::string> AskOpenProject(DialogOwner) override { return std::nullopt; }
    std::optional<std::string> AskSaveProject(DialogOwner, const std::string&) override {
        return std::nullopt;
    }
    void ShowEditor() override {}
    void ShowResultView(ResultView&) override {}
    void ShowChart(TFGrafik&) override {}
    void ShowAbout() override {}
    bool EditThresholds(FlagThresholds&) override { return false; }
    bool ShowImportWizard(TFImporData&) override { return false; }

  private:
    std::string reportFile_;
};

}  // namespace nilara::cli
