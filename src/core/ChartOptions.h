// The arguments of nilara-chart, which nilara-cli chart hands on unread:
// declared here, below both programs, so that nilara-cli knows the file the
// helper is to write by the same reading.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ChartKinds.h"
#include "core/FlagThresholds.h"

namespace nilara {

struct ChartOptions {
    std::string file, output;
    // The chart's data as CSV or JSON: written by nilara-cli, never by the
    // helper, which reads the option only to read the same command line.
    std::string data;
    std::optional<ChartKind> kind;
    int item = 0;  // 0: every item (options into a PDF), else the first
    std::optional<char> separator;
    bool report = false;   // the report text, then every chart, into a PDF
    bool summary = false;  // the summary report (Laporan Ringkas) into a PDF
    int parent = 0;        // the process it runs for (0: none)
    bool quiet = false;    // no progress line
    FlagThresholds thresholds;
};

// Throws UsageError.
ChartOptions ParseChartOptions(const std::vector<std::string>& args);

}  // namespace nilara
