// The report a teacher can send: the all-analyses text paged as printing
// does, then the charts (the score histogram, the difficulty-discrimination
// map and the option plot of every item), one PDF file.
#pragma once

#include <string>
#include <vector>

#include "core/ChartData.h"
#include "core/Progress.h"

namespace nilara {

class ReportText;

struct ReportCharts {
    HistogramData Histogram;
    DDMapData Map;
    std::vector<OptionPlotData> Plots;
};

// Saved through ReplaceFile, so a target that may not be replaced is refused
// before drawing and a failure leaves no file; throws IoError with the
// program's messages. Tells `progress` each page as it is drawn; stopped
// there (Cancelled), the file that was at `path` keeps its bytes.
void SaveReportPdf(const ReportText& report, const ReportCharts& charts, char decimalSeparator,
                   const std::string& path, Progress& progress = NoProgress());

// The pages SaveReportPdf would write: the report's pages, counted as they
// are laid out but not drawn, and a page per chart.
int ReportPdfPages(const ReportText& report, const ReportCharts& charts);

}  // namespace nilara
