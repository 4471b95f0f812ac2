// The dichotomous Rasch model fitted by conditional maximum likelihood on
// the scored 0/1 block (a "1" is right; a wrong answer and a blank are 0):
// item difficulties in logits summing to 0, the measure of every raw score,
// and the infit/outfit statistics of items and subjects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/TextColumn.h"

namespace nilara {

class ScoreColumns;

// A linear scale for reporting measures ("nilai skala"): Range maps the
// measures of scores 0 and k (by the extreme-score rule) to A and B; MeanSd
// gives every subject's measure the mean A and the standard deviation B.
struct RaschScale {
    enum class Kind { None, Range, MeanSd };
    Kind Type = Kind::None;
    double A = 0;
    double B = 100;
};

struct RaschOptions {
    // Extreme scores 0 and k are given the measures of the scores
    // ExtremeOffset and k - ExtremeOffset (a common convention; ML has no
    // finite answer there).
    double ExtremeOffset = 0.3;
    // Fit flags: a mean square outside [MnsqLow, MnsqHigh] or a |t| above
    // TLimit (Wright & Linacre's rule of thumb for judged tests).
    double MnsqLow = 0.5;
    double MnsqHigh = 1.5;
    double TLimit = 2.0;
    RaschScale Scale;
};

// value = Intercept + Slope * measure; an SE scales by Slope.
struct LinearScale {
    double Intercept = 0;
    double Slope = 1;
    double operator()(double measure) const { return Intercept + Slope * measure; }
};

// Fit flags of an item, one bit each.
enum RaschFlag : unsigned {
    kRaschInfitMsq = 1u << 0,
    kRaschOutfitMsq = 1u << 1,
    kRaschInfitT = 1u << 2,
    kRaschOutfitT = 1u << 3,
};

// Each flag's code (JSON, CSV) and label, in bit order.
struct RaschFlagText {
    std::string_view Code;
    std::string_view Label;
};
inline constexpr RaschFlagText kRaschFlagTexts[] = {
    {"infit_msq", "MNSQ infit di luar batas"},
    {"outfit_msq", "MNSQ outfit di luar batas"},
    {"infit_t", "t infit di luar batas"},
    {"outfit_t", "t outfit di luar batas"},
};

// The codes of the flags set, in bit order.
std::vector<std::string> RaschFlagNames(unsigned flags);

struct RaschFit {
    double InfitMsq = 0;
    double OutfitMsq = 0;
    double InfitT = 0;
    double OutfitT = 0;
};

// The flags a fit raises under the limits.
unsigned RaschFlags(const RaschFit& fit, const RaschOptions& options);

struct RaschItem {
    int Item = 0;  // 0-based column in the item scores
    double P = 0;  // share of all subjects right
    double Difficulty = 0;
    double Se = 0;
    RaschFit Fit;
    unsigned Flags = 0;
};

struct RaschScoreRow {
    int Score = 0;
    double Measure = 0;
    double Se = 0;
    bool Extreme = false;
};

struct RaschResult {
    // Empty when there are figures; otherwise why there are none (the
    // numbers below are then left empty).
    std::string Message;
    long long N = 0;      // every subject
    int K = 0;            // items estimated
    long long InFit = 0;  // subjects with a non-extreme score
    double LogLik = 0;    // conditional log-likelihood
    double PersonReliability = 0;
    double ItemReliability = 0;
    std::vector<int> Dropped;  // 0-based columns that could not be estimated
    std::vector<RaschItem> Items;
    std::vector<RaschScoreRow> ScoreTable;  // scores 0 ... K
    // Per subject, in the order of the rows given: the raw score over the
    // estimated items and the fit (NaN for an extreme score).
    ColumnVector<int> PersonScore;
    std::vector<RaschFit> PersonFit;
    // The user scale, when one was asked for.
    bool Scaled = false;
    LinearScale Scale;
};

// `columns`: the item columns to use, 0-based (empty: all `items`).
// Columns right for all or for none of the subjects with a non-extreme
// score cannot be estimated and are dropped, as often as it takes.
RaschResult EstimateRasch(const ScoreColumns& rows, int items, const std::vector<int>& columns = {},
                          const RaschOptions& options = {});

// The ML measure of a raw score (may be fractional, 0 < score < k) given
// the difficulties, and its standard error 1 / sqrt(test information).
struct RaschMeasure {
    double Measure = 0;
    double Se = 0;
};
RaschMeasure MeasureOfScore(const std::vector<double>& difficulties, double score);

}  // namespace nilara
