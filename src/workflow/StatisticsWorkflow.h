// The deeper statistics of the current project, for the windows and
// nilara-cli alike.
#pragma once

#include "core/FormStatistics.h"
#include "core/Progress.h"
#include "core/Statistics.h"

namespace nilara {

class AppObjects;

// Brings the scores up to date (only when the raw answers changed) and the
// odd-even reliability when it is stale, and computes every statistic, the
// split-half reliability included; the score list ends in score order, as
// after the groups. Errors propagate. `progress` hears that the work began
// and when it is complete.
StatisticsResult RunStatistics(AppObjects& app, const FlagThresholds& thresholds = {},
                               Progress& progress = NoProgress());

// RunStatistics in its two steps, for a window that computes on another
// thread: the first brings the scores, the odd-even reliability and the
// score order up to date (it changes the project); the second only reads
// the project so prepared.
void PrepareStatistics(AppObjects& app);
StatisticsResult ComputePreparedStatistics(AppObjects& app, const FlagThresholds& thresholds);

// The figures per paket of a project given as several forms (none without
// pakets), the scores brought up to date first. Errors propagate.
FormStatistics RunFormStatistics(AppObjects& app, const FlagThresholds& thresholds = {});

}  // namespace nilara
