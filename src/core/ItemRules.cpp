#include "core/ItemRules.h"

#include <algorithm>

namespace nilara {

ItemCounting::ItemCounting(std::vector<ItemStatus> status) : status_(std::move(status)) {
    for (ItemStatus s : status_) {
        credited_ += s == ItemStatus::Credit;
        dropped_ += s == ItemStatus::Drop;
    }
}

int ItemCounting::Counted(int items) const {
    int counted = 0;
    for (int k = 0; k < items; ++k) counted += !Voided(static_cast<size_t>(k));
    return counted;
}

const ItemRule& ItemRules::Of(int item) const {
    static const ItemRule kPlain;
    const auto found = rules_.find(item);
    return found == rules_.end() ? kPlain : found->second;
}

std::string ItemRules::NormalKeys(const std::string& letters) {
    std::string keys;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c >= 'A' && c <= 'Z')
            keys.push_back(c);
        else if (c != '/' && c != ',')
            return {};
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void ItemRules::Set(int item, ItemRule rule) {
    if (rule.Keys.size() < 2) rule.Keys.clear();
    if (rule.Plain())
        rules_.erase(item);
    else
        rules_[item] = std::move(rule);
}

bool ItemRules::Change(int item, ItemRule rule) {
    rule.Keys = NormalKeys(rule.Keys);
    if (rule.Keys.size() < 2) rule.Keys.clear();
    const ItemRule before = Of(item);
    if (before == rule) return false;
    log_.push_back({item, before, rule});
    Set(item, std::move(rule));
    return true;
}

bool ItemRules::CanUndo(size_t index) const {
    if (index >= log_.size()) return false;
    for (size_t later = index + 1; later < log_.size(); ++later)
        if (log_[later].Item == log_[index].Item) return false;
    return true;
}

bool ItemRules::Undo(size_t index) {
    if (!CanUndo(index)) return false;
    const ItemRuleChange change = log_[index];
    log_.erase(log_.begin() + static_cast<std::ptrdiff_t>(index));
    Set(change.Item, change.Before);
    return true;
}

void ItemRules::Clear() {
    rules_.clear();
    log_.clear();
}

ItemCounting ItemRules::Counting(int items) const {
    if (rules_.empty()) return {};
    std::vector<ItemStatus> status(static_cast<size_t>(std::max(items, 0)), ItemStatus::Key);
    for (const auto& [item, rule] : rules_) {
        if (item < 1 || item > items) continue;
        ItemStatus& s = status[static_cast<size_t>(item - 1)];
        if (rule.Void == ItemVoid::Credit)
            s = ItemStatus::Credit;
        else if (rule.Void == ItemVoid::Drop)
            s = ItemStatus::Drop;
        else if (!rule.Keys.empty())
            s = ItemStatus::Keys;
    }
    return ItemCounting(std::move(status));
}

std::string RuleText(const ItemRule& rule) {
    if (rule.Void == ItemVoid::Credit) return "credit";
    if (rule.Void == ItemVoid::Drop) return "drop";
    std::string text;
    for (char c : rule.Keys) {
        if (!text.empty()) text.push_back('/');
        text.push_back(c);
    }
    return text;
}

bool ParseRule(const std::string& text, ItemRule& rule) {
    rule = {};
    if (text == "credit") {
        rule.Void = ItemVoid::Credit;
    } else if (text == "drop") {
        rule.Void = ItemVoid::Drop;
    } else if (!text.empty()) {
        // Single letters between slashes, as RuleText writes them.
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (i % 2 == 0 ? !letter : c != '/') return false;
        }
        if (text.size() % 2 == 0) return false;
        rule.Keys = ItemRules::NormalKeys(text);
        if (rule.Keys.size() < 2) return false;
    }
    return true;
}

TAturanButir::TAturanButir(ItemRules* live) : live_(live) {
    OrderNumber = 7;
}

std::unique_ptr<TData> TAturanButir::NewEmpty() const {
    return std::make_unique<TAturanButir>();
}

void TAturanButir::TakeFrom(TData& loaded) {
    Rules() = std::move(dynamic_cast<TAturanButir&>(loaded).Rules());
}

std::string RuleNote(int item, const ItemRule& rule) {
    const std::string name = "Butir " + std::to_string(item);
    if (rule.Void == ItemVoid::Credit) return name + " dianulir: semua peserta dianggap benar";
    if (rule.Void == ItemVoid::Drop)
        return name + " dianulir: tidak dihitung dalam skor dan analisis";
    if (!rule.Keys.empty())
        return name + ": kunci " + RuleText(rule) + ", salah satu dianggap benar";
    return name + ": kembali dinilai dengan kunci semula";
}

std::vector<std::string> ChangeNotes(const ItemRules& rules) {
    std::vector<std::string> notes;
    for (const ItemRuleChange& change : rules.Log())
        notes.push_back(RuleNote(change.Item, change.After));
    return notes;
}

}  // namespace nilara
