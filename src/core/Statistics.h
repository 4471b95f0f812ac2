// The deeper statistics beside the classical analyses: the test as a whole
// (moments, KR-20 with its confidence interval, KR-21, SEM), every item
// (p, D, point-biserial, item-rest, biserial, alpha if deleted, blanks),
// every option of every item (its choosers overall and in the 27 % groups)
// and the distribution of the total scores, with the flags of FlagThresholds.
// A value that cannot be computed is absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FlagThresholds.h"
#include "core/ItemRules.h"
#include "core/ResultTable.h"
#include "core/StatFlags.h"

namespace nilara {

class TDataSkor;
class TDataMentah;

using OptionalValue = std::optional<double>;

struct TestSummary {
    long long N = 0;
    int K = 0;  // the items that count (a voided item does not)
    OptionalValue Mean, Sd, Min, Max, Median;
    OptionalValue Skewness, Kurtosis;  // kurtosis in excess of the normal's
    OptionalValue Kr20, Kr21;
    OptionalValue Kr20Lower, Kr20Upper;  // 95 % interval by Feldt
    OptionalValue Sem;
    OptionalValue SplitHalf;  // the odd-even reliability, for comparison
};

struct ItemStatistics {
    int Item = 0;      // 1-based
    char Key = 0;      // lower-case letter scored as right (perhaps beyond the options); 0: none
    std::string Keys;  // every lower-case letter scored as right (Key first of them)
    ItemVoid Voided = ItemVoid::None;  // a voided item has no figures and no flags
    long long Right = 0;               // subjects with u = 1
    long long Blank = 0;               // "*", "#" or no answer
    OptionalValue P, D, RPbis, RRest, RBis, AlphaIfDeleted, BlankShare;
    char SuggestedKey = 0;  // with WrongKey: the distractor that looks like the key
    StatFlagSet Flags;
};

struct OptionStatistics {
    int Item = 0;     // 1-based
    char Option = 0;  // lower-case letter, or '*' for the blanks
    bool IsKey = false;
    long long N = 0;
    long long NUpper = 0, NMiddle = 0, NLower = 0;
    OptionalValue P, PUpper, PMiddle, PLower, MeanScore, RPbis;
    std::optional<bool> Functioning;  // distractors only
    StatFlagSet Flags;
};

struct DistributionRow {
    double Score = 0;
    long long N = 0;
    double Percent = 0, CumPercent = 0, PercentileRank = 0;
    OptionalValue Z, T;
    int Stanine = 0;
};

struct StatisticsResult {
    TestSummary Test;
    std::vector<ItemStatistics> Items;
    std::vector<OptionStatistics> Options;      // per item: the letters, then '*'
    std::vector<DistributionRow> Distribution;  // ascending by score
    int GroupSize = 0;                          // of the upper and the lower group
    // The figures above as the windows, reports and files show them, filled
    // once they are complete (see StatisticsTables.h).
    std::vector<ResultTable> Tables;
};

// Everything from the scores and the raw answers. Puts the score list into
// score order (as the groups do) to find the 27 % groups. The split-half
// reliability is left to the caller. Throws CalculationError when the score
// rows do not name distinct raw answer rows.
StatisticsResult ComputeStatistics(TDataSkor& scores, const TDataMentah& raw,
                                   const FlagThresholds& thresholds = {});

// The stanine (1..9) of a percentile rank: cut points 4, 11, 23, 40, 60, 77,
// 89, 96, a rank on a cut point going to the higher stanine.
int StanineOf(double percentileRank);

}  // namespace nilara
