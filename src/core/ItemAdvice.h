// Plain advice on each item for the teacher's summary report: keep it
// ("diterima"), revise it ("direvisi"), drop it ("dibuang"), or check its key
// ("kunci mungkin salah → C"). The rules are one table, read top to bottom,
// the first that applies giving the advice; the README names their sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Statistics.h"

namespace nilara {

enum class Advice : unsigned char { None, Diterima, Direvisi, Dibuang, KunciSalah };

struct ItemAdvice {
    Advice advice = Advice::None;
    char key = 0;  // with KunciSalah: the letter that looks like the key, if one does
};

// The bands the rules use. D (Ebel & Frisbie): 0.40 and up very good, 0.30 to
// 0.39 reasonably good, 0.20 to 0.29 marginal, below 0.20 poor. p (the
// difficulty bands of the Tingkat Kesukaran window): at most 0.30 hard, above
// 0.70 easy, between them moderate.
inline constexpr double kDVeryGood = 0.40;
inline constexpr double kDReasonable = 0.30;
inline constexpr double kDMarginal = 0.20;
inline constexpr double kPHardAtMost = 0.30;
inline constexpr double kPEasyAbove = 0.70;

struct AdviceRule {
    // The rule in words for the report's legend, each "%s" standing for the
    // next of `figures`.
    std::string_view when;
    std::vector<double> figures;
    bool (*applies)(const ItemStatistics& item);
    Advice advice;
};

// The rules in the order they are tried.
const std::vector<AdviceRule>& AdviceRules();

// The rule in words, its figures with two decimals and `separator`.
std::string AdviceRuleText(const AdviceRule& rule, char separator);

// Where the bands come from, for the report's legend.
inline constexpr const char* kAdviceSources =
    "Batas D menurut Ebel & Frisbie (1991), batas p menurut Arikunto (sukar, sedang, mudah); "
    "aturan dicoba dari atas, yang pertama berlaku memberi saran.";

ItemAdvice AdviseItem(const ItemStatistics& item);

// A stable code for files: "accept", "revise", "discard", "check_key" ("" for None).
std::string_view AdviceCode(Advice advice);
// The advice as the teacher reads it: "diterima", ..., "kunci mungkin salah → C"
// ("" for None).
std::string AdviceText(const ItemAdvice& advice);

}  // namespace nilara
