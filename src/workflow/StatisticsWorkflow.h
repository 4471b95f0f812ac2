// The deeper statistics of the current project, for the windows and
// nilara-cli alike.
#pragma once

#include "core/Statistics.h"

namespace nilara {

class AppObjects;

// Brings the scores up to date (only when the raw answers changed), puts the
// score list into score order as the groups do, brings the odd-even
// reliability up to date when it is stale and computes every statistic, the
// split-half reliability included. Errors propagate.
StatisticsResult RunStatistics(AppObjects& app, const FlagThresholds& thresholds = {});

}  // namespace nilara
