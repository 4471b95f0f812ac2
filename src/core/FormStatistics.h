// The figures per paket of a test given as several forms: each paket's
// subjects analysed as a test of their own (N, mean, SD, KR-20; p and D per
// item), and per item and paket a Mantel-Haenszel comparison of that paket
// against the others within groups of equal score (the total, then the
// items the first pass left unflagged), which finds an item
// whose p on one paket differs from the rest far beyond what the pakets'
// scores explain (a misprint, a wrong map).
#pragma once

#include <string>
#include <vector>

#include "core/FlagThresholds.h"
#include "core/ResultTable.h"
#include "core/Statistics.h"

namespace nilara {

class TDataSkor;
class TDataMentah;
class TPaketSoal;

// The Mantel-Haenszel chi-square (1 df, with continuity correction) from
// which a difference counts as beyond chance (p < 0.01), and the size of the
// common odds ratio on the delta scale (-2.35 ln alpha) from which it counts
// as large.
inline constexpr double kPaketChi2Limit = 6.635;
inline constexpr double kPaketDeltaLimit = 1.5;

struct PaketItem {
    int Item = 0;      // 1-based master item
    int Position = 0;  // its number on the paket
    OptionalValue P, D;
    OptionalValue Chi2, Delta;  // the paket against the others
    bool Flag = false;
};

struct PaketFigures {
    std::string Paket;
    TestSummary Test;
    std::vector<PaketItem> Items;  // in master order
};

struct FormStatistics {
    std::vector<PaketFigures> Pakets;
    // "paket": one row per paket; "paket_butir": one row per item and paket.
    std::vector<ResultTable> Tables;
};

// The two tables of `pakets` (an empty list gives them without rows, which
// sets up a window's grids).
std::vector<ResultTable> BuildFormTables(const std::vector<PaketFigures>& pakets);

// Nothing when the project has no pakets. Throws CalculationError when the
// subjects' pakets do not match the raw answers (an edited subject list).
FormStatistics ComputeFormStatistics(const TDataSkor& scores, const TDataMentah& raw,
                                     const TPaketSoal& forms,
                                     const FlagThresholds& thresholds = {});

}  // namespace nilara
