// The teacher's summary report (Laporan Ringkas) as result tables, one
// definition for the PDF, the workbook, CSV and JSON: the heading (a record),
// the test in brief (a record: N, k, mean, SD, KR-20 with its interval, SEM)
// and a line per item (p, D, item-rest correlation, flags, advice).
#pragma once

#include <vector>

#include "core/ResultTable.h"
#include "core/Statistics.h"

namespace nilara {

class TKopLaporan;

enum SummaryTableIndex { kSummaryHeadingTable, kSummaryTestTable, kSummaryItemTable };

// The test lines are those of the statistics' own test table.
std::vector<ResultTable> BuildSummaryTables(const TKopLaporan& kop,
                                            const StatisticsResult& statistics);

}  // namespace nilara
