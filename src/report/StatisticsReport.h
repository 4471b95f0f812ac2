// The deeper statistics as a fixed-width Indonesian report: the test
// summary, the items, the options and the distribution, one table each. A
// value that cannot be computed shows as "-".
#pragma once

#include <string>

#include "core/Statistics.h"

namespace nilara {

class ReportText;

void BuildStatisticsReport(const StatisticsResult& result, const std::string& fileName,
                           char separator, ReportText& out);

// The flags as a teacher reads them, ", " between them; the wrong key names
// the suggested letter: "Kunci mungkin salah (c)".
std::string FlagText(StatFlagSet flags, char suggestedKey = 0);

}  // namespace nilara
