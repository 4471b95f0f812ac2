// The deeper statistics as the four statistics windows show them: one
// result shared by all, computed again each time one of them is shown, with
// the flag limits the user chose.
#pragma once

#include <functional>

#include "core/Progress.h"
#include "core/Statistics.h"

namespace nilara {

class AnalysisRunner;

class StatisticsBoard {
  public:
    explicit StatisticsBoard(AnalysisRunner& runner) : runner_(runner) {}

    FlagThresholds Thresholds;
    // Computes the statistics of a test with at least LongWorkCells answers
    // (subjects x items); the desktop puts it behind its progress dialog
    // (DesktopPrompts::RunLong), so a large test does not freeze the window.
    // A smaller one takes a blink and runs at once, without a dialog (the
    // figures of 1,000,000 x 100 answers take well under a second).
    std::function<void(const std::function<void(Progress&)>& work)> RunLong =
        [](const std::function<void(Progress&)>& work) { work(NoProgress()); };
    long long LongWorkCells = 20'000'000;

    // Scores brought up to date first; the figures are computed into a
    // result of their own, taken over only when complete: errors and
    // "Batal" (Cancelled) propagate and leave the last result as it was.
    void Refresh();
    const StatisticsResult& Result() const { return result_; }

  private:
    AnalysisRunner& runner_;
    StatisticsResult result_;
};

}  // namespace nilara
