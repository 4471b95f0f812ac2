#include "core/ItemAdvice.h"

#include "core/DataMentah.h"

namespace nilara {

namespace {

bool Moderate(double p) {
    return p > kPHardAtMost && p <= kPEasyAbove;
}

}  // namespace

const std::vector<AdviceRule>& AdviceRules() {
    using I = ItemStatistics;
    // A wrong key makes D and p meaningless, so it is looked at first.
    static const std::vector<AdviceRule> rules = {
        {"tanda \"Kunci mungkin salah\": periksa kunci",
         [](const I& i) { return i.Flags.Has(StatFlag::WrongKey); }, Advice::KunciSalah},
        {"tanda \"Kunci di luar pilihan\": periksa kunci",
         [](const I& i) { return i.Flags.Has(StatFlag::KeyBeyondOptions); }, Advice::KunciSalah},
        {"p atau D tidak dapat dihitung: tanpa saran", [](const I& i) { return !i.P || !i.D; },
         Advice::None},
        {"D di bawah 0,20: dibuang", [](const I& i) { return *i.D < kDMarginal; }, Advice::Dibuang},
        {"D 0,20 sampai di bawah 0,30: direvisi", [](const I& i) { return *i.D < kDReasonable; },
         Advice::Direvisi},
        {"D 0,30 sampai di bawah 0,40 dengan p di luar 0,30 < p <= 0,70: direvisi",
         [](const I& i) { return *i.D < kDVeryGood && !Moderate(*i.P); }, Advice::Direvisi},
        {"selebihnya (D 0,40 ke atas, atau D 0,30 ke atas dengan p sedang): diterima",
         [](const I&) { return true; }, Advice::Diterima},
    };
    return rules;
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
