#include "workflow/KeyWorkflow.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/ItemRules.h"
#include "core/NumberText.h"
#include "core/ScoreChange.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

void ChangeKey(AppObjects& app, int item, char letter) {
    TDataMentah& raw = app.Mentah;
    if (item < 1 || item > raw.JumButir)
        throw InputError(FormatMessage(msg::kButirTidakAda, FormatInt(item)));
    const char last = raw.LastOptionLetter();
    if (!((letter >= 'a' && letter <= last) || (letter >= 'A' && letter <= UpperAscii(last))))
        throw InputError(
            FormatMessage(msg::kKunciHarusHuruf, {FormatInt(item), std::string(1, last)}));
    // The editor stores its key row as one cell per item, "#" for an empty one.
    raw.Kunci.resize(static_cast<size_t>(raw.JumButir), '#');
    raw.Kunci[static_cast<size_t>(item - 1)] = letter;
    RescoreFromAnswers(app);
}

namespace {

void CheckItem(const TDataMentah& raw, int item) {
    if (item < 1 || item > raw.JumButir)
        throw InputError(FormatMessage(msg::kButirTidakAda, FormatInt(item)));
}

// The title of the table after undoing the change noted `note`.
std::string UndoneTitle(const std::string& note) {
    return "Dibatalkan: " + note;
}

// The log entry that voided `item` when that is its latest change.
std::optional<size_t> VoidingEntry(const ItemRules& rules, int item) {
    const auto& log = rules.Log();
    for (size_t i = log.size(); i-- > 0;)
        if (log[i].Item == item) {
            if (log[i].After.Void != ItemVoid::None && rules.CanUndo(i)) return i;
            break;
        }
    return std::nullopt;
}

}  // namespace

bool ChangeItemRule(AppObjects& app, int item, const ItemRule& rule) {
    TDataMentah& raw = app.Mentah;
    CheckItem(raw, item);
    const char last = UpperAscii(raw.LastOptionLetter());
    for (char c : ItemRules::NormalKeys(rule.Keys))
        if (c > last)
            throw InputError(FormatMessage(msg::kKunciHarusHuruf,
                                           {FormatInt(item), std::string(1, LowerAscii(last))}));
    if (!raw.Rules.Change(item, rule)) return false;
    RescoreFromAnswers(app);
    return true;
}

void UnvoidItem(AppObjects& app, int item) {
    TDataMentah& raw = app.Mentah;
    CheckItem(raw, item);
    if (raw.Rules.Of(item).Void == ItemVoid::None)
        throw InputError(FormatMessage(msg::kButirTidakDianulir, FormatInt(item)));
    if (const std::optional<size_t> entry = VoidingEntry(raw.Rules, item))
        raw.Rules.Undo(*entry);
    else
        raw.Rules.Change(item, {});
    RescoreFromAnswers(app);
}

void UndoItemRule(AppObjects& app, size_t index) {
    if (!app.Mentah.Rules.Undo(index)) throw InputError(msg::kPerubahanTidakBisaDibatalkan);
    RescoreFromAnswers(app);
}

std::optional<ResultTable> ChangeItemRuleCompared(AppObjects& app, int item, const ItemRule& rule) {
    if (app.Mentah.IsNeedRecalc) BringScoresUpToDate(app);
    const ScoreBefore before = TakeScores(app.Skor);
    if (!ChangeItemRule(app, item, rule)) return std::nullopt;
    return ScoreChangeTable(CompareScores(before, app.Skor), ChangeNotes(app.Mentah.Rules).back());
}

ResultTable UndoItemRuleCompared(AppObjects& app, size_t index) {
    if (app.Mentah.IsNeedRecalc) BringScoresUpToDate(app);
    const std::vector<std::string> notes = ChangeNotes(app.Mentah.Rules);
    const std::string undone = index < notes.size() ? UndoneTitle(notes[index]) : std::string();
    const ScoreBefore before = TakeScores(app.Skor);
    UndoItemRule(app, index);
    return ScoreChangeTable(CompareScores(before, app.Skor), undone);
}

ResultTable UnvoidItemCompared(AppObjects& app, int item) {
    if (app.Mentah.IsNeedRecalc) BringScoresUpToDate(app);
    // Undoing the voiding names the change undone; else the item's new rule.
    std::string title;
    if (const std::optional<size_t> entry = VoidingEntry(app.Mentah.Rules, item))
        title = UndoneTitle(ChangeNotes(app.Mentah.Rules)[*entry]);
    const ScoreBefore before = TakeScores(app.Skor);
    UnvoidItem(app, item);
    if (title.empty()) title = ChangeNotes(app.Mentah.Rules).back();
    return ScoreChangeTable(CompareScores(before, app.Skor), title);
}

}  // namespace nilara
