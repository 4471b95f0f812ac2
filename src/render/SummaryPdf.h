// The summary report a teacher hands in after a test (Laporan Ringkas), as a
// PDF file: on the first page the heading, the test in brief, the score
// histogram and the rules of the advice; on the second a line per item (p,
// D, the item-rest correlation, the flags and the advice). Up to about 50
// items that is two pages; the lines of more items go on over further pages,
// their captions repeated at the top of each.
#pragma once

#include <string>
#include <vector>

#include "core/ChartData.h"
#include "core/ResultTable.h"

namespace nilara {

struct SummaryReport {
    std::vector<ResultTable> Tables;  // BuildSummaryTables
    HistogramData Histogram;
};

// Saved through ReplaceFile, as the PDF report is: a target that may not be
// replaced is refused before drawing and a failure leaves no file; throws
// IoError with the program's messages. Returns the pages written.
int SaveSummaryPdf(const SummaryReport& report, char decimalSeparator, const std::string& path);

}  // namespace nilara
