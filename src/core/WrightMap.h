// The data behind the Wright map: the subjects and the items of a Rasch fit
// on one logit axis. Subjects are counted by raw score (all of a score share
// its measure), items stand at their difficulties.
#pragma once

#include <vector>

#include "core/Rasch.h"

namespace nilara {

struct WrightScoreBar {
    int Score = 0;
    double Measure = 0;
    long long N = 0;  // subjects with this score
    bool Extreme = false;
};

struct WrightItem {
    int Item = 0;  // 1-based
    double Difficulty = 0;
};

struct WrightMapData {
    std::vector<WrightScoreBar> Persons;  // scores with subjects, ascending
    std::vector<WrightItem> Items;        // ascending difficulty, equal ones by number
    double Low = 0, High = 0;             // the axis: every measure and difficulty
};

// Empty when the fit has no figures.
WrightMapData BuildWrightMap(const RaschResult& result);

}  // namespace nilara
