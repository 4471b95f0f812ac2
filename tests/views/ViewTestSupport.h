// A scripted user for the result views and a small world to run them in:
// the application-wide objects, every result window, and raw answers built
// in code.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Rasch.h"
#include "report/ReportText.h"
#include "views/DesktopPrompts.h"
#include "views/FormEditBobot.h"
#include "views/FormKopLaporan.h"
#include "views/FormPilihLaporan.h"
#include "views/ResultWindows.h"
#include "workflow/AppObjects.h"

namespace nilara::viewtest {

// Records what the views asked of the user and answers from a script.
class ScriptedPrompts : public DesktopPrompts {
  public:
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    int previews = 0;
    int menuRefreshes = 0;
    int infoShown = 0;
    // The preview's lines each time it was shown.
    std::vector<std::vector<std::string>> previewTexts;
    const ReportText* preview = nullptr;  // what ShowPreview records

    // The weight dialog: the two field texts typed, or nothing for "Batal".
    std::optional<std::pair<std::string, std::string>> weightFields;
    std::string proposedReportName;
    std::optional<std::string> reportPath;

    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void Beep() override {}
    void ShowPreview() override {
        ++previews;
        std::vector<std::string> lines;
        if (preview)
            for (int i = 0; i < preview->Count(); ++i) lines.emplace_back(preview->LineText(i));
        previewTexts.push_back(std::move(lines));
    }
    void ShowEditBobot(TFEditBobot& dialog) override {
        dialog.Showing();
        if (!weightFields) {
            dialog.Batal();
        } else {
            dialog.EBobotJwbBenar = weightFields->first;
            dialog.EBobotJwbSalah = weightFields->second;
        }
        dialogClosed = dialog.CanClose(*this);
    }
    void ShowInfoBatasSig() override { ++infoShown; }
    std::optional<std::string> AskReportFile(const std::string& proposedName) override {
        proposedReportName = proposedName;
        return reportPath;
    }
    std::optional<std::string> AskExportFile(ExportKind kind,
                                             const std::string& proposedName) override {
        exportAsked.push_back({kind, proposedName});
        return exportPath;
    }
    void RefreshMenu() override { ++menuRefreshes; }
    SaveFirstAnswer AskSaveFirst() override { return SaveFirstAnswer::Cancel; }
    bool Confirm(const std::string& message) override {
        confirmTexts.push_back(message);
        return confirmAnswer;
    }
    std::optional<char> AskKeyLetter(const KeyLetterQuestion& question) override {
        keyQuestions.push_back(question);
        if (keyLetter) return *keyLetter;
        return question.Proposed;
    }
    // The questions of the commands on an item's rule, and the answers:
    // nothing scripted (or nothing inside) is "Batal".
    std::vector<ChoiceQuestion> choiceQuestions;
    std::deque<std::optional<int>> choiceAnswers;
    std::optional<int> AskChoice(const ChoiceQuestion& question) override {
        choiceQuestions.push_back(question);
        if (choiceAnswers.empty()) return std::nullopt;
        const std::optional<int> answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }
    std::vector<KeyLettersQuestion> keyLettersQuestions;
    std::optional<std::string> keyLettersAnswer;
    std::optional<std::string> AskKeyLetters(const KeyLettersQuestion& question) override {
        keyLettersQuestions.push_back(question);
        return keyLettersAnswer;
    }
    bool ShowInfoJawaban(TFInfoJawaban&) override { return false; }
    std::optional<std::string> AskOpenProject(DialogOwner) override { return std::nullopt; }
    std::optional<std::string> AskSaveProject(DialogOwner, const std::string&) override {
        return std::nullopt;
    }
    void ShowEditor() override {}
    std::vector<ResultView*> viewsShown;
    void ShowResultView(ResultView& view) override { viewsShown.push_back(&view); }
    void ShowChart(TFGrafik&) override {}
    void ShowAbout() override {}
    bool EditThresholds(FlagThresholds& thresholds) override {
        if (!thresholdsTyped) return false;
        thresholds = *thresholdsTyped;
        return true;
    }
    std::optional<FlagThresholds> thresholdsTyped;
    // The Rasch window's limits dialog: the options typed then OK, or
    // nothing for "Batal".
    bool EditRaschLimits(RaschOptions& options) override {
        if (!raschLimitsTyped) return false;
        options = *raschLimitsTyped;
        return true;
    }
    std::optional<RaschOptions> raschLimitsTyped;
    // Long work: how often it was handed over, then run here.
    int longRuns = 0;
    void RunLong(const std::function<void(Progress& progress)>& work,
                 Progress& progress = NoProgress()) override {
        ++longRuns;
        work(progress);
    }
    bool ShowImportWizard(TFImporData&) override { return false; }

    // The heading dialog: the five fields typed then OK, or nothing for
    // "Batal"; the fields each time it showed.
    std::optional<std::array<std::string, 5>> kopTyped;
    std::vector<std::array<std::string, 5>> kopSeen;
    bool ShowKisiKisi(TFKisiKisi&) override { return false; }
    bool ShowKopLaporan(TFKopLaporan& dialog) override {
        std::array<std::string, 5> seen;
        const auto& fields = TFKopLaporan::Fields();
        for (size_t i = 0; i < fields.size() && i < seen.size(); ++i)
            seen[i] = dialog.*fields[i].text;
        kopSeen.push_back(seen);
        if (!kopTyped) return false;
        for (size_t i = 0; i < fields.size() && i < seen.size(); ++i)
            dialog.*fields[i].text = (*kopTyped)[i];
        return true;
    }
    // The choice before the PDF report or the workbook: what it offered,
    // and the answer (nothing: "Batal").
    std::vector<TFPilihLaporan> scopeAsked;
    std::optional<ReportScope> scopeAnswer = ReportScope::Full;
    bool AskReportScope(TFPilihLaporan& dialog) override {
        scopeAsked.push_back(dialog);
        if (!scopeAnswer) return false;
        dialog.Choice = *scopeAnswer;
        return true;
    }

    // The export file dialogs: what each proposed, and the one answer.
    std::vector<std::pair<ExportKind, std::string>> exportAsked;
    std::optional<std::string> exportPath;

    bool dialogClosed = false;
    bool confirmAnswer = false;  // "&YA" to every confirmation
    std::vector<std::string> confirmTexts;
    // The letter of "Ganti Kunci...": the one proposed, unless a letter or
    // "Batal" (nullopt inside) is scripted.
    std::vector<KeyLetterQuestion> keyQuestions;
    std::optional<std::optional<char>> keyLetter;
};

// One subject of a raw answer set.
struct Subject {
    std::string nama;
    std::string jwb;
};

// The objects of one run and every result window.
struct ViewWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    ResultWindows windows{app, prompts};

    ViewWorld() { prompts.preview = &windows.MemoCetak.MCetak; }

    // Replaces the raw answers as the editor stores its grid.
    void SetRaw(const std::string& key, int options, const std::vector<Subject>& subjects) {
        FillRaw(app.Mentah, key, options, subjects);
    }
    static void FillRaw(TDataMentah& raw, const std::string& key, int options,
                        const std::vector<Subject>& subjects) {
        raw.Reset();
        raw.JumSubyek = static_cast<int>(subjects.size());
        raw.JumButir = static_cast<int>(key.size());
        raw.JumPilihan = options;
        raw.Kunci = key;
        for (const Subject& s : subjects) raw.AddJawaban(s.nama, s.jwb);
        raw.MarkChanged();
    }

    // Subjects named "S1", "S2", ... with the given answers.
    void SetRaw(const std::string& key, int options, const std::vector<std::string>& answers) {
        SetRaw(key, options, Named(answers));
    }
    static std::vector<Subject> Named(const std::vector<std::string>& answers) {
        std::vector<Subject> subjects;
        for (size_t i = 0; i < answers.size(); ++i)
            subjects.push_back({"S" + std::to_string(i + 1), answers[i]});
        return subjects;
    }

    // What showing the score view does: scoring, then the grid.
    void Score() { windows.Skor.UpdateView(); }

    std::vector<std::string> Preview() const { return Lines(windows.MemoCetak.MCetak); }

    static std::vector<std::string> Lines(const ReportText& text) {
        std::vector<std::string> lines;
        for (int i = 0; i < text.Count(); ++i) lines.emplace_back(text.LineText(i));
        return lines;
    }
};

// Ten subjects, key "abcd", four options. Item score strings and raw
// scores, in raw order:
//   Eko -1-- 1, Citra 11-- 2, Ani 1111 4, Fajar 1--- 1, Dodi 1-1- 2,
//   Joko **** 0, Budi 111- 3, Gita --1- 1, Hadi ---1 1, Intan --*1 1.
// Score order: Ani, Budi, Citra, Dodi, Eko, Fajar, Gita, Hadi, Intan, Joko;
// n = 3, so Citra wins the tie at 2 against Dodi and the lower group is
// Hadi, Intan, Joko (the last two of the five 1s).
inline void SetTenSubjects(ViewWorld& world) {
    world.SetRaw("abcd", 4,
                 std::vector<Subject>{{"Eko", "bbaa"},
                                      {"Citra", "abdc"},
                                      {"Ani", "abcd"},
                                      {"Fajar", "Adab"},
                                      {"Dodi", "acca"},
                                      {"Joko", ""},
                                      {"Budi", "abca"},
                                      {"Gita", "ddcc"},
                                      {"Hadi", "cdbd"},
                                      {"Intan", "dc*d"}});
}

// The cells of one grid row, left to right.
inline std::vector<std::string> RowOf(const TextGrid& grid, int row) {
    std::vector<std::string> cells;
    for (auto cell : grid.RowCells(row)) cells.emplace_back(cell);
    return cells;
}

}  // namespace nilara::viewtest
