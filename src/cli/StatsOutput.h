// The machine-readable forms of `nilara-cli stats`: one JSON document, or
// CSV with one section per table.
#pragma once

#include <cstdio>
#include <string>

#include "core/FormStatistics.h"
#include "core/Statistics.h"

namespace nilara::cli {

// Returns false when writing failed. The figures per paket come last, as
// "forms", only when the project has pakets.
bool WriteStatisticsJson(std::FILE* out, const std::string& fileName,
                         const StatisticsResult& result, const FlagThresholds& thresholds,
                         const FormStatistics& forms = {});
bool WriteStatisticsCsv(std::FILE* out, const StatisticsResult& result);

}  // namespace nilara::cli
