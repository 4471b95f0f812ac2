// The deeper statistics as four result tables: the test summary (a record),
// the items, the options and the distribution, in this order in
// StatisticsResult::Tables.
#pragma once

#include <vector>

#include "core/ResultTable.h"
#include "core/Statistics.h"

namespace nilara {

enum StatisticsTableIndex { kTestTable, kItemTable, kOptionTable, kDistributionTable };

std::vector<ResultTable> BuildStatisticsTables(const StatisticsResult& result);

// The flags of a row in their fixed order; the wrong key carries the
// suggested letter as its note.
FlagList FlagsOf(StatFlagSet flags, char suggestedKey = 0);

}  // namespace nilara
