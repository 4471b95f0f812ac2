// The text report of the Rasch model: its heading and every table.
#pragma once

#include <string>
#include <vector>

#include "core/ResultTable.h"

namespace nilara {

class ReportText;

void BuildRaschReport(const std::vector<ResultTable>& tables, const std::string& fileName,
                      char separator, ReportText& out);

}  // namespace nilara
