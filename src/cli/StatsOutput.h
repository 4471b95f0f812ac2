// The machine-readable forms of `nilara-cli stats`: one JSON document, or
// CSV with one section per table.
#pragma once

#include <cstdio>
#include <string>

#include "core/FormStatistics.h"
#include "core/KdScores.h"
#include "core/Statistics.h"

namespace nilara::cli {

// Returns false when writing failed. With sub-scores per KD, JSON adds the
// member "subscores" and CSV the sections kd and ketuntasan; the figures per
// paket come last in JSON, as "forms", only when the project has pakets.
bool WriteStatisticsJson(std::FILE* out, const std::string& fileName,
                         const StatisticsResult& result, const FlagThresholds& thresholds,
                         const KdResult* subscores = nullptr, const FormStatistics& forms = {});
bool WriteStatisticsCsv(std::FILE* out, const StatisticsResult& result,
                        const KdResult* subscores = nullptr);

}  // namespace nilara::cli
