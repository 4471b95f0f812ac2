// How each item is scored beyond the key row: several letters taken as
// right, or voided after the test (every subject credited with it, or the
// item dropped from the scores altogether), with the log of the changes made
// so that a change can be named under the reports and undone. ItemCounting
// is the one answer, for scoring and for every analysis, to which items
// count.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Data.h"

namespace nilara {

enum class ItemVoid : std::uint8_t { None, Credit, Drop };

struct ItemRule {
    // Upper-case letters taken as right ("AC"); empty: the key row's letter.
    std::string Keys;
    ItemVoid Void = ItemVoid::None;

    bool Plain() const { return Keys.empty() && Void == ItemVoid::None; }
    bool operator==(const ItemRule&) const = default;
};

// One change as the log keeps it: the item (1-based) and its rule before
// and after.
struct ItemRuleChange {
    int Item = 0;
    ItemRule Before;
    ItemRule After;
};

// Per item, how it takes part in the scores and in the statistics.
enum class ItemStatus : std::uint8_t {
    Key,     // one right letter
    Keys,    // several right letters
    Credit,  // right for every subject; in the totals, out of the statistics
    Drop,    // out of the totals and of the statistics
};

class ItemCounting {
  public:
    ItemCounting() = default;
    explicit ItemCounting(std::vector<ItemStatus> status);

    // 0-based item; an item beyond the list is scored by its key.
    ItemStatus Of(size_t k) const { return k < status_.size() ? status_[k] : ItemStatus::Key; }
    bool Voided(size_t k) const {
        const ItemStatus s = Of(k);
        return s == ItemStatus::Credit || s == ItemStatus::Drop;
    }
    // True when no item is voided: every item of `items` counts.
    bool AllCount() const { return credited_ == 0 && dropped_ == 0; }
    // The items of the first `items` that take part in the statistics.
    int Counted(int items) const;
    // Voided items credited to every subject.
    int Credited() const { return credited_; }

  private:
    std::vector<ItemStatus> status_;
    int credited_ = 0;
    int dropped_ = 0;
};

class ItemRules {
  public:
    // No rule and no logged change: the project has none to save.
    bool Empty() const { return rules_.empty() && log_.empty(); }
    // The rule of 1-based `item` (a plain one when it has none).
    const ItemRule& Of(int item) const;
    const std::map<int, ItemRule>& All() const { return rules_; }
    const std::vector<ItemRuleChange>& Log() const { return log_; }

    // Gives `item` the rule and logs the change; false when it already had
    // it. Keys are kept upper case, sorted and unique; a single key is no
    // rule of its own (the key row holds it).
    bool Change(int item, ItemRule rule);
    // Undoes the logged change at `index`, when it is the item's latest:
    // the item's rule goes back to what it was and the entry leaves the log,
    // so undoing every change gives back the project as it was. False when
    // a later change of the same item stands in the way.
    bool Undo(size_t index);
    // Whether Undo(index) would undo: the entry is its item's latest.
    bool CanUndo(size_t index) const;
    // For the project reader: the rules and the log as stored.
    void Set(int item, ItemRule rule);
    void AddLog(ItemRuleChange change) { log_.push_back(std::move(change)); }
    void Clear();

    // Each of the first `items` items' status.
    ItemCounting Counting(int items) const;

    // "AC" for "a/C" or "A,c"; empty for text that is not letters.
    static std::string NormalKeys(const std::string& letters);

  private:
    std::map<int, ItemRule> rules_;
    std::vector<ItemRuleChange> log_;
};

// One line per logged change, for the note under the reports ("Butir 7
// dianulir: semua peserta dianggap benar"); none without changes.
std::vector<std::string> ChangeNotes(const ItemRules& rules);
// The note of one change: what `item` (1-based) is scored by after it.
std::string RuleNote(int item, const ItemRule& after);

// A rule as the project file and the command line write it: "" for none,
// "A/C" for several keys, "credit" or "drop" for a voided item.
std::string RuleText(const ItemRule& rule);
// The rule of a text RuleText writes; false for any other text.
bool ParseRule(const std::string& text, ItemRule& rule);

// The rules as a section of the project file, after every other: the live
// object stands for the raw answer set's rules (which the raw answer set,
// read first, has emptied), a fresh one holds those read from a file.
class TAturanButir : public TData {
  public:
    explicit TAturanButir(ItemRules* live = nullptr);

    ItemRules& Rules() { return live_ ? *live_ : own_; }
    const ItemRules& Rules() const { return live_ ? *live_ : own_; }

    void Reset() override { Rules().Clear(); }
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;

  private:
    ItemRules* live_;
    ItemRules own_;
};

}  // namespace nilara
