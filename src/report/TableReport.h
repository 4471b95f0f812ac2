// A result table as a block of a fixed-width report: its title, a line of
// captions right-aligned in their widths and a line per row; a record as
// "  caption ...: value" lines. A figure that cannot be computed shows as "-".
#pragma once

#include "core/ResultTable.h"

namespace nilara {

class ReportText;

void AddTableReport(const ResultTable& table, char separator, ReportText& out);

}  // namespace nilara
