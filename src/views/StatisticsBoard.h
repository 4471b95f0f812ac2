// The deeper statistics as the four statistics windows show them: one
// result shared by all, computed again each time one of them is shown, with
// the flag limits the user chose.
#pragma once

#include "core/Statistics.h"

namespace nilara {

class AnalysisRunner;

class StatisticsBoard {
  public:
    explicit StatisticsBoard(AnalysisRunner& runner) : runner_(runner) {}

    FlagThresholds Thresholds;

    // Scores brought up to date first; errors propagate and leave the last
    // result as it was.
    void Refresh();
    const StatisticsResult& Result() const { return result_; }

  private:
    AnalysisRunner& runner_;
    StatisticsResult result_;
};

}  // namespace nilara
