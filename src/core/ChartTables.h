// The data behind each chart as result tables, for other programs (nilara-cli
// chart --data): the histogram's bins with a record of the mean and SD, the
// map's items with a record of its limits, and the option plots' lines.
#pragma once

#include <vector>

#include "core/ChartData.h"
#include "core/ChartKinds.h"
#include "core/KdChart.h"
#include "core/ResultTable.h"

namespace nilara {

// The bins, then a record of the count, mean, SD and bin width. A record and
// not notes: the data formats write notes nowhere, and a record keeps the
// figures numbers.
std::vector<ResultTable> HistogramTables(const HistogramData& histogram);

// Every item in order, the unplotted ones with p and D absent, then a record
// of the difficulty window and the low-D line.
std::vector<ResultTable> DDMapTables(const DDMapData& map);

// One row per item and line (the letters, then '*' for the blanks): the share
// choosing it in each score group and the groups' sizes.
ResultTable OptionPlotTable(const std::vector<OptionPlotData>& plots);

// One row per KD (its daya serap), then a record of the KKM.
std::vector<ResultTable> KdChartTables(const KdChartData& chart);

// The tables of the chart `kind` from the statistics of the project in
// `scores` and `raw`; the option plots of item `item` only (0: every item).
// Throws InputError when there is no such item. The daya serap per KD comes
// from the KD map (KdChartTables), not from these statistics.
std::vector<ResultTable> ChartDataTables(ChartKind kind, const TDataSkor& scores,
                                         const TDataMentah& raw, const StatisticsResult& stats,
                                         const FlagThresholds& thresholds, int item);

}  // namespace nilara
