/*
 * Runs the three item-rule commands on the raw data, the analysis runner, the prompts and the
 * score-change window given at construction. All four are held by reference, so each must outlive
 * this object. Each command follows the same path. It reads the item's current rule from
 * raw_.Rules, asks a question and a confirmation through prompts_, gets the rescored table from
 * runner_, and hands it to Changed. A false return means nothing changed: the dialog was
 * cancelled, the choice was out of range, the confirmation was refused, or the runner gave no
 * table.
 */
#include "views/ItemRuleCommands.h"

#include <optional>
#include <vector>

#include "core/DataMentah.h"
#include "core/ItemRules.h"
#include "core/NumberText.h"
#include "views/FormPerubahanSkor.h"
#include "views/ItemRuleMessages.h"
#include "views/UserPrompts.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

ItemRuleCommands::ItemRuleCommands(const TDataMentah& raw, AnalysisRunner& runner,
                                   UserPrompts& prompts, TFPerubahanSkor& changes)
    : raw_(raw), runner_(runner), prompts_(prompts), changes_(changes) {}

// Items are 1-based, so item 1 reads position 0 of the key row. After upper-casing, anything
// outside A to Z gives 0, which the commands read as "no key".
char ItemRuleCommands::KeyOf(int item) const {
    const char key = UpperAscii(AnswerAt(raw_.Kunci, static_cast<size_t>(item - 1)));
    return key >= 'A' && key <= 'Z' ? key : 0;
}

// The order matters. The window gets the new table first, then the caller's refresh runs (skipped
// when empty), then the menu is refreshed, and only then is the score window shown.
void ItemRuleCommands::Changed(ResultTable table, const Refresh& refresh) {
    changes_.Show(std::move(table));
    if (refresh) refresh();
    prompts_.RefreshMenu();
    prompts_.ShowResultView(changes_);
}

bool ItemRuleCommands::AnulirSoal(int item, const Refresh& refresh) {
    const ItemVoid now = raw_.Rules.Of(item).Void;
    const std::string number = FormatInt(item);
    ChoiceQuestion question;
    question.Title = msg::kAnulirJudul;
    // ways maps each choice index to the rule it applies. An unvoided item offers Credit and Drop.
    // A voided item offers the other kind of voiding and None, with None proposed. For example, a
    // credited item offers Drop at 0 and None at 1.
    std::vector<ItemVoid> ways;  // per choice; None takes the voiding back
    if (now == ItemVoid::None) {
        question.Text = FormatMessage(msg::kAnulirTanya, number);
        ways = {ItemVoid::Credit, ItemVoid::Drop};
    } else {
        const bool credited = now == ItemVoid::Credit;
        question.Text =
            FormatMessage(credited ? msg::kAnulirSudahBenar : msg::kAnulirSudahTidak, number);
        ways = {credited ? ItemVoid::Drop : ItemVoid::Credit, ItemVoid::None};
        question.Proposed = 1;
    }
    for (ItemVoid way : ways)
        question.Choices.push_back(way == ItemVoid::Credit ? msg::kAnulirBenar
                                   : way == ItemVoid::Drop ? msg::kAnulirTidakDihitung
                                                           : msg::kBatalkanAnulir);
    const std::optional<int> chosen = prompts_.AskChoice(question);
    // Returns false on a cancelled dialog and on any index outside ways.
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(ways.size())) return false;
    const ItemVoid way = ways[static_cast<size_t>(*chosen)];

    // Taking the voiding back goes through UnvoidItem, which always returns a table, so there is
    // no empty case to check.
    if (way == ItemVoid::None) {
        if (!prompts_.Confirm(FormatMessage(msg::kYakinBatalkanAnulir, number))) return false;
        Changed(runner_.UnvoidItem(item), refresh);
        return true;
    }
    // Copies the whole rule so its other fields, such as Keys, stay as they are and only Void
    // changes.
    ItemRule rule = raw_.Rules.Of(item);
    rule.Void = way;
    if (!prompts_.Confirm(FormatMessage(msg::kYakinUbahAturan, RuleNote(item, rule)))) return false;
    std::optional<ResultTable> table = runner_.ChangeItemRule(item, rule);
    if (!table) return false;
    Changed(std::move(*table), refresh);
    return true;
}

bool ItemRuleCommands::KunciGanda(int item, const Refresh& refresh) {
    const ItemRule now = raw_.Rules.Of(item);
    const std::string number = FormatInt(item);
    // A voided item cannot get several keys; the user must take the voiding back first.
    if (now.Void != ItemVoid::None) {
        prompts_.ShowMessage(FormatMessage(msg::kKunciGandaDianulir, number));
        return false;
    }
    const char key = KeyOf(item);
    KeyLettersQuestion question;
    // The pre-ticked letters are the item's current multiple keys, or else its key letter alone,
    // or none when the key row has no letter there.
    question.Ticked = now.Keys.empty() ? std::string(key ? 1 : 0, key) : now.Keys;
    // The letters offered run from A to the last option letter, upper-cased. A last option of 'e'
    // offers A, B, C, D, E.
    for (char c = 'A'; c <= UpperAscii(raw_.LastOptionLetter()); ++c) question.Letters.push_back(c);
    question.Text = FormatMessage(
        msg::kKunciGandaTanya,
        {number, question.Ticked.empty() ? std::string("-") : RuleText({question.Ticked})});
    if (key) question.Text += FormatMessage(msg::kKunciGandaKembali, std::string(1, key));
    const std::optional<std::string> ticked = prompts_.AskKeyLetters(question);
    if (!ticked) return false;

    ItemRule rule;
    rule.Keys = ItemRules::NormalKeys(*ticked);
    // With key B, ticking only B clears Keys, which puts the item back on its single key. Ticking
    // only C, or nothing at all, falls to the next branch and is refused. When the item has no
    // key, a single ticked letter is always refused.
    if (rule.Keys.size() == 1 && key && rule.Keys[0] == key) {
        rule.Keys.clear();  // back to the key row's letter alone
    } else if (rule.Keys.size() < 2) {
        prompts_.ShowMessage(msg::kKunciGandaKurang);
        return false;
    }
    // An unchanged rule asks nothing and reports no change.
    if (rule == now) return false;
    if (!prompts_.Confirm(FormatMessage(msg::kYakinUbahAturan, RuleNote(item, rule)))) return false;
    std::optional<ResultTable> table = runner_.ChangeItemRule(item, rule);
    if (!table) return false;
    Changed(std::move(*table), refresh);
    return true;
}

bool ItemRuleCommands::RiwayatPerubahan(const Refresh& refresh) {
    // The notes are in order from the first change, so a choice's index is the index that CanUndo
    // and UndoItemRule take.
    const std::vector<std::string> notes = ChangeNotes(raw_.Rules);
    if (notes.empty()) {
        prompts_.ShowMessage(msg::kRiwayatKosong);
        return false;
    }
    ChoiceQuestion question;
    question.Title = msg::kRiwayatJudul;
    question.Text = msg::kRiwayatTanya;
    for (size_t i = 0; i < notes.size(); ++i)
        question.Choices.push_back(FormatInt(static_cast<long long>(i + 1)) + ". " + notes[i]);
    // The latest change is proposed; with five notes, index 4 is selected first.
    question.Proposed = static_cast<int>(notes.size()) - 1;
    const std::optional<int> chosen = prompts_.AskChoice(question);
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(notes.size())) return false;
    const size_t index = static_cast<size_t>(*chosen);
    // Some changes cannot be undone; these get a message and nothing changes.
    if (!raw_.Rules.CanUndo(index)) {
        prompts_.ShowMessage(msg::kPerubahanTidakBisaDibatalkan);
        return false;
    }
    if (!prompts_.Confirm(FormatMessage(msg::kYakinBatalkanPerubahan, notes[index]))) return false;
    Changed(runner_.UndoItemRule(index), refresh);
    return true;
}

}  // namespace nilara
