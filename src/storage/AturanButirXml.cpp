#include "storage/AturanButirXml.h"

#include "core/Errors.h"
#include "core/ItemRules.h"
#include "core/Limits.h"
#include "core/NumberText.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kSection = "Aturan_Butir";
constexpr const char* kRule = "Butir";
constexpr const char* kChange = "Perubahan";

int ItemOf(const pugi::xml_node& field) {
    const int item = xml::Integer(field);
    if (item < 1 || item > kMaxJumButir)
        throw FileFormatError(FormatMessage(msg::kBadItemRule, {FormatInt(item), ""}));
    return item;
}

ItemRule RuleOf(int item, const pugi::xml_node& field) {
    const std::string text = xml::Text(field);
    ItemRule rule;
    if (!ParseRule(text, rule))
        throw FileFormatError(FormatMessage(msg::kBadItemRule, {FormatInt(item), text}));
    return rule;
}

}  // namespace

void WriteSection(XmlWriter& out, const TAturanButir& section) {
    const ItemRules& rules = section.Rules();
    if (rules.Empty()) return;
    out.Open(kSection);
    for (const auto& [item, rule] : rules.All()) {
        out.Open(kRule);
        out.Integer("No", item);
        out.Text("Aturan", RuleText(rule));
        out.Close(kRule);
    }
    for (const ItemRuleChange& change : rules.Log()) {
        out.Open(kChange);
        out.Integer("No", change.Item);
        out.Text("Sebelum", RuleText(change.Before));
        out.Text("Sesudah", RuleText(change.After));
        out.Close(kChange);
    }
    out.Close(kSection);
}

int ReadSection(const pugi::xml_node& root, TAturanButir& fresh) {
    ItemRules& rules = fresh.Rules();
    rules.Clear();
    const pugi::xml_node section = xml::Child(root, kSection);
    static constexpr const char* kRuleFields[] = {"No", "Aturan"};
    for (pugi::xml_node node = section.child(kRule); node; node = node.next_sibling(kRule)) {
        const auto field = xml::Children(node, kRuleFields);
        const int item = ItemOf(field[0]);
        rules.Set(item, RuleOf(item, field[1]));
    }
    static constexpr const char* kChangeFields[] = {"No", "Sebelum", "Sesudah"};
    for (pugi::xml_node node = section.child(kChange); node; node = node.next_sibling(kChange)) {
        const auto field = xml::Children(node, kChangeFields);
        const int item = ItemOf(field[0]);
        rules.AddLog({item, RuleOf(item, field[1]), RuleOf(item, field[2])});
    }
    return 0;
}

}  // namespace nilara
