#include "core/ItemAdvice.h"

#include "core/DataMentah.h"
#include "core/NumberText.h"

namespace nilara {

namespace {

bool Moderate(double p) {
    return p > kPHardAtMost && p <= kPEasyAbove;
}

}  // namespace

const std::vector<AdviceRule>& AdviceRules() {
    using I = ItemStatistics;
    // A wrong key makes p and D meaningless, so it is looked at first.
    static const std::vector<AdviceRule> rules = {
        {"tanda \"Kunci mungkin salah\": periksa kunci, mungkin pilihan yang ditunjuk",
         {},
         [](const I& i) { return i.Flags.Has(StatFlag::WrongKey); },
         Advice::KunciSalah},
        {"tanda \"Kunci di luar pilihan\": periksa kunci",
         {},
         [](const I& i) { return i.Flags.Has(StatFlag::KeyBeyondOptions); },
         Advice::KunciSalah},
        {"p atau D tidak dapat dihitung: tanpa saran",
         {},
         [](const I& i) { return !i.P || !i.D; },
         Advice::None},
        {"D di bawah %s: dibuang",
         {kDMarginal},
         [](const I& i) { return *i.D < kDMarginal; },
         Advice::Dibuang},
        {"D %s sampai di bawah %s: direvisi",
         {kDMarginal, kDReasonable},
         [](const I& i) { return *i.D < kDReasonable; },
         Advice::Direvisi},
        {"D %s sampai di bawah %s dengan p di luar %s < p \u2264 %s: direvisi",
         {kDReasonable, kDVeryGood, kPHardAtMost, kPEasyAbove},
         [](const I& i) { return *i.D < kDVeryGood && !Moderate(*i.P); },
         Advice::Direvisi},
        {"D %s ke atas, atau D %s ke atas dengan %s < p \u2264 %s: diterima",
         {kDVeryGood, kDReasonable, kPHardAtMost, kPEasyAbove},
         [](const I&) { return true; },
         Advice::Diterima},
    };
    return rules;
}

std::string AdviceRuleText(const AdviceRule& rule, char separator) {
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < rule.when.size(); ++i) {
        if (rule.when.compare(i, 2, "%s") == 0 && next < rule.figures.size()) {
            text += FormatFixed(rule.figures[next++], 0, 2, separator);
            ++i;
        } else {
            text += rule.when[i];
        }
    }
    return text;
}

ItemAdvice AdviseItem(const ItemStatistics& item) {
    for (const AdviceRule& rule : AdviceRules()) {
        if (!rule.applies(item)) continue;
        ItemAdvice advice{rule.advice, 0};
        if (rule.advice == Advice::KunciSalah) advice.key = item.SuggestedKey;
        return advice;
    }
    return {};
}

std::string_view AdviceCode(Advice advice) {
    switch (advice) {
        case Advice::Diterima:
            return "accept";
        case Advice::Direvisi:
            return "revise";
        case Advice::Dibuang:
            return "discard";
        case Advice::KunciSalah:
            return "check_key";
        case Advice::None:
            break;
    }
    return "";
}

std::string AdviceText(const ItemAdvice& advice) {
    switch (advice.advice) {
        case Advice::Diterima:
            return "diterima";
        case Advice::Direvisi:
            return "direvisi";
        case Advice::Dibuang:
            return "dibuang";
        case Advice::KunciSalah: {
            std::string text = "kunci mungkin salah";
            if (advice.key) text.append(" \u2192 ").append(1, UpperAscii(advice.key));
            return text;
        }
        case Advice::None:
            break;
    }
    return "";
}

}  // namespace nilara
