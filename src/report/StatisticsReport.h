// The deeper statistics as a fixed-width Indonesian report: a heading, then
// each of the result's tables (test summary, items, options, distribution).
#pragma once

#include <string>

#include "core/Statistics.h"

namespace nilara {

class ReportText;

void BuildStatisticsReport(const StatisticsResult& result, const std::string& fileName,
                           char separator, ReportText& out);

}  // namespace nilara
