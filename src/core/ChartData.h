// The data behind the three charts, computed here so that the Qt layer only
// paints it: the histogram of the total scores with the mean and SD, the
// difficulty-discrimination map with its bands, and the option plot of each
// item (the share choosing each option in five score groups).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/FlagThresholds.h"
#include "core/Statistics.h"

namespace nilara {

class TDataSkor;
class TDataMentah;
class TTeksPilihan;

// Scores in [From, To); the last bin also holds its upper edge.
struct HistogramBin {
    double From = 0, To = 0;
    long long N = 0;
};

struct HistogramData {
    std::vector<HistogramBin> Bins;  // ascending, adjacent, none when there are no scores
    double Width = 0;
    long long N = 0;
    OptionalValue Mean, Sd;
};

// At most `maxBins` bins of a round width (1, 2 or 5 times a power of ten);
// one bin per score when the integer scores span no more than `maxBins`.
HistogramData BuildHistogram(const StatisticsResult& stats, int maxBins = 20);

struct DDPoint {
    int Item = 0;  // 1-based
    double P = 0, D = 0;
    StatFlagSet Flags;
    bool Flagged() const { return !Flags.Empty(); }
};

struct DDMapData {
    std::vector<DDPoint> Points;  // items with both p and D
    std::vector<int> Unplotted;   // items without p or D
    double Hard = 0, Easy = 0;    // the difficulty window
    double LowD = 0;              // the low-discrimination line
};

DDMapData BuildDDMap(const StatisticsResult& stats, const FlagThresholds& thresholds);

inline constexpr int kScoreGroups = 5;

struct OptionLine {
    char Option = 0;  // lower-case letter, or '*' for the blanks
    bool IsKey = false;
    std::string Text;  // an imported test's text of the option, empty when none
    std::array<OptionalValue, kScoreGroups> Share;  // absent in an empty group
};

struct OptionPlotData {
    int Item = 0;  // 1-based
    char Key = 0;  // as ItemStatistics::Key
    OptionalValue P, D;
    StatFlagSet Flags;
    std::array<long long, kScoreGroups> GroupN{};  // subjects per group, lowest first
    std::vector<OptionLine> Lines;                 // the letters, then the blanks
};

// The subjects of the score list ranked by total score ascending (equal
// scores by raw order) and cut into five groups as equal as the count allows,
// lowest first; a subject's group follows from its rank alone, so equal
// scores may fall on both sides of a cut. p, D and the flags come from
// `stats`. Throws CalculationError when the score rows do not name distinct
// raw answer rows.
std::vector<OptionPlotData> BuildOptionPlots(const TDataSkor& scores, const TDataMentah& raw,
                                             const StatisticsResult& stats);

// Gives each letter of the plots its text from an imported test (Google
// Forms, Moodle), shown beside the letter ("A = Bandung").
void AddOptionTexts(std::vector<OptionPlotData>& plots, const TTeksPilihan& texts);

// Keeps the plot of item `item` (1-based) alone; 0 keeps every plot. Throws
// InputError when there is no such item.
void KeepItem(std::vector<OptionPlotData>& plots, int item);

}  // namespace nilara
