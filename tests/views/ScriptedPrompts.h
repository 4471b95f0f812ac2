// A scripted user for the main window, the raw data editor and the dialogs:
// it records every message, error, beep and question, and answers the
// questions and dialogs from queues. An unscripted question fails the test,
// so a flow that asks more than expected is caught. Also a scratch folder
// for project files, a small project, and typing into the editor.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/FlagThresholds.h"
#include "views/DesktopPrompts.h"
#include "views/FormEditBobot.h"
#include "views/FormEditDataMentah.h"
#include "views/FormInfoJawaban.h"

namespace nilara::maintest {

class ScriptedPrompts : public DesktopPrompts {
  public:
    // How one attempt at closing the new-data dialog ends.
    enum class Button { Ok, Batal, CloseBox };
    struct InfoAttempt {
        std::optional<std::array<std::string, 3>> fields;  // nothing: leave the texts
        Button button = Button::Ok;
    };
    struct SaveRequest {
        DialogOwner owner;
        std::string preset;
    };

    // What the user was told.
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<std::string> confirmTexts;
    int beeps = 0;
    int previews = 0;
    int saveFirstAsked = 0;
    int editorShown = 0;
    std::vector<std::array<std::string, 3>> infoSeen;  // the fields each time the dialog opened
    std::vector<DialogOwner> openRequests;
    std::vector<SaveRequest> saveRequests;
    std::vector<ResultView*> viewsShown;
    std::vector<TFGrafik*> chartsShown;
    std::vector<ExportKind> exportKinds;

    // The script.
    std::deque<SaveFirstAnswer> saveFirstAnswers;
    std::deque<bool> confirmAnswers;
    std::deque<std::vector<InfoAttempt>> infoScripts;  // one list of attempts per showing
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<std::string>> exportAnswers;
    std::function<void()> onEditor;                 // what the user does in the editor
    std::function<void(ResultView&)> onResultView;  // ... and in a result window

    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void Beep() override { ++beeps; }
    void ShowPreview() override { ++previews; }
    void ShowEditBobot(TFEditBobot&) override { ADD_FAILURE() << "unscripted weight dialog"; }
    void ShowInfoBatasSig() override { ADD_FAILURE() << "unscripted significance dialog"; }
    std::optional<std::string> AskReportFile(const std::string&) override {
        ADD_FAILURE() << "unscripted report file dialog";
        return std::nullopt;
    }
    std::optional<std::string> AskExportFile(ExportKind kind, const std::string&) override {
        exportKinds.push_back(kind);
        if (exportAnswers.empty()) {
            ADD_FAILURE() << "unscripted export file dialog";
            return std::nullopt;
        }
        return Pop(exportAnswers);
    }
    void RefreshMenu() override {}
    std::optional<char> AskKeyLetter(const KeyLetterQuestion& question) override {
        ADD_FAILURE() << "unscripted key letter: " << question.Text;
        return std::nullopt;
    }
    // No flow here changes an item's rule.
    std::optional<int> AskChoice(const ChoiceQuestion& question) override {
        ADD_FAILURE() << "unscripted choice: " << question.Text;
        return std::nullopt;
    }
    std::optional<std::string> AskKeyLetters(const KeyLettersQuestion& question) override {
        ADD_FAILURE() << "unscripted key letters: " << question.Text;
        return std::nullopt;
    }

    SaveFirstAnswer AskSaveFirst() override {
        ++saveFirstAsked;
        if (saveFirstAnswers.empty()) {
            ADD_FAILURE() << "unscripted save-first question";
            return SaveFirstAnswer::Cancel;
        }
        return Pop(saveFirstAnswers);
    }

    bool Confirm(const std::string& message) override {
        confirmTexts.push_back(message);
        if (confirmAnswers.empty()) {
            ADD_FAILURE() << "unscripted confirmation: " << message;
            return false;
        }
        return Pop(confirmAnswers);
    }

    // Runs the dialog as the window does: showing clears the cancelled flag,
    // each attempt types its texts and presses its button, and a failed
    // check keeps the dialog open for the next attempt.
    bool ShowInfoJawaban(TFInfoJawaban& dialog) override {
        infoSeen.push_back({dialog.EJumSubyek, dialog.EJumButir, dialog.EJumPilihan});
        if (infoScripts.empty()) {
            ADD_FAILURE() << "unscripted new-data dialog";
            return false;
        }
        const std::vector<InfoAttempt> attempts = Pop(infoScripts);
        dialog.Showing();
        for (const InfoAttempt& attempt : attempts) {
            if (attempt.fields) {
                dialog.EJumSubyek = (*attempt.fields)[0];
                dialog.EJumButir = (*attempt.fields)[1];
                dialog.EJumPilihan = (*attempt.fields)[2];
            }
            if (attempt.button == Button::Batal) dialog.Batal();
            if (dialog.CanClose(*this)) return attempt.button == Button::Ok;
        }
        ADD_FAILURE() << "the new-data dialog is still open after the scripted attempts";
        return false;
    }

    std::optional<std::string> AskOpenProject(DialogOwner owner) override {
        openRequests.push_back(owner);
        if (openAnswers.empty()) {
            ADD_FAILURE() << "unscripted open dialog";
            return std::nullopt;
        }
        return Pop(openAnswers);
    }

    std::optional<std::string> AskSaveProject(DialogOwner owner,
                                              const std::string& preset) override {
        saveRequests.push_back({owner, preset});
        if (saveAnswers.empty()) {
            ADD_FAILURE() << "unscripted save dialog";
            return std::nullopt;
        }
        return Pop(saveAnswers);
    }

    void ShowEditor() override {
        ++editorShown;
        if (onEditor) onEditor();
    }

    void ShowResultView(ResultView& view) override {
        viewsShown.push_back(&view);
        if (onResultView) onResultView(view);
    }

    void ShowChart(TFGrafik& chart) override { chartsShown.push_back(&chart); }

    void ShowAbout() override {}
    bool EditThresholds(FlagThresholds& thresholds) override {
        if (!thresholdsTyped) return false;
        thresholds = *thresholdsTyped;
        return true;
    }
    std::optional<FlagThresholds> thresholdsTyped;
    // The import wizard: what the user does in it; none: "Batal".
    std::function<bool(TFImporData&)> importScript;
    bool ShowImportWizard(TFImporData& wizard) override {
        return importScript && importScript(wizard);
    }
    bool ShowKopLaporan(TFKopLaporan&) override {
        ADD_FAILURE() << "unscripted heading dialog";
        return false;
    }
    // The kisi-kisi dialog: what the user does in it, and whether it ends with OK.
    std::function<bool(TFKisiKisi&)> kisiScript;
    bool ShowKisiKisi(TFKisiKisi& dialog) override {
        if (!kisiScript) {
            ADD_FAILURE() << "unscripted kisi-kisi dialog";
            return false;
        }
        return kisiScript(dialog);
    }
    bool AskReportScope(TFPilihLaporan&) override {
        ADD_FAILURE() << "unscripted report choice";
        return false;
    }

    // Every scripted answer was asked for.
    void ExpectScriptUsed() const {
        EXPECT_TRUE(saveFirstAnswers.empty()) << "save-first answers left";
        EXPECT_TRUE(confirmAnswers.empty()) << "confirmations left";
        EXPECT_TRUE(infoScripts.empty()) << "new-data dialogs left";
        EXPECT_TRUE(openAnswers.empty()) << "open dialogs left";
        EXPECT_TRUE(saveAnswers.empty()) << "save dialogs left";
        EXPECT_TRUE(exportAnswers.empty()) << "export dialogs left";
    }

    // One showing of the new-data dialog that types three texts and presses OK.
    void QueueInfo(std::string subjects, std::string items, std::string options,
                   Button button = Button::Ok) {
        infoScripts.push_back(
            {{std::array<std::string, 3>{std::move(subjects), std::move(items), std::move(options)},
              button}});
    }

  private:
    template <class T>
    static T Pop(std::deque<T>& queue) {
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
};

// A fresh folder under the test temp dir, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = ::testing::TempDir() + "nilara-main-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(std::string_view name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline void WriteText(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small project as the program writes it: key "ab", 3 options, Ani (both
// right) and Budi (one wrong, one blank). Ani's stored score is 7, not the 2
// that scoring would give, so a test sees whether stored scores were kept.
inline std::string ProjectXml(std::string_view isNeedRecalc = "0",
                              std::string_view jumSubyek = "2") {
    std::string xml = R"(<?xml version="1.0"?><NILARA file_version="4.0.1">)";
    xml += "<Data_Mentah><Kunci>ab</Kunci><JumSubyek>";
    xml += jumSubyek;
    xml += "</JumSubyek><JumButir>2</JumButir><JumPilihan>3</JumPilihan><IsNeedRecalc>";
    xml += isNeedRecalc;
    xml +=
        "</IsNeedRecalc><Jawaban><JumItem>2</JumItem>"
        "<Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek>"
        "<Subyek><Nama>Budi</Nama><Jwb>b*</Jwb></Subyek></Jawaban></Data_Mentah>"
        "<Data_Skor><Rata2>3.5</Rata2><SD>4.94974746830583</SD>"
        "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>2</JumButir>"
        "<BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>2</JumItem>"
        "<Subyek><Nama>Ani</Nama><SkorButir>11</SkorButir><SkorAkhir>7</SkorAkhir>"
        "<SkorDibobot>7</SkorDibobot><UrutanAwal>0</UrutanAwal><JumBetul>2</JumBetul>"
        "<JumSalah>0</JumSalah><JumBlank>0</JumBlank></Subyek>"
        "<Subyek><Nama>Budi</Nama><SkorButir>-*</SkorButir><SkorAkhir>0</SkorAkhir>"
        "<SkorDibobot>0</SkorDibobot><UrutanAwal>1</UrutanAwal><JumBetul>0</JumBetul>"
        "<JumSalah>1</JumSalah><JumBlank>1</JumBlank></Subyek></Skor></Data_Skor></NILARA>";
    return xml;
}

// Types `text` into one cell of the editor, one character per key press,
// each press followed by its release.
inline void TypeInto(TFEditDatamEntah& editor, int col, int row, std::string_view text) {
    ASSERT_TRUE(editor.MoveTo(col, row)) << "cell " << col << "," << row;
    for (char c : text) {
        editor.KeyPress(std::string_view(&c, 1));
        editor.KeyUp();
    }
}

// The cells of one grid row, left to right.
inline std::vector<std::string> RowCells(const TextGrid& grid, int row) {
    std::vector<std::string> cells;
    for (std::string_view cell : grid.RowCells(row)) cells.emplace_back(cell);
    return cells;
}

}  // namespace nilara::maintest
