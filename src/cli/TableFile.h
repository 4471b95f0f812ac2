// Result tables into a file for other programs: CSV sections or one JSON
// document (export/TableData.h), by the caller's choice.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/ResultTable.h"
#include "report/ReportText.h"

namespace nilara::cli {

// Returns false when writing failed.
bool WriteTables(std::FILE* out, const std::vector<ResultTable>& tables, bool json);

// A fixed-width report's lines, each ended by a newline; false when writing
// failed.
bool WriteReportLines(std::FILE* out, const ReportText& report);

// `write` to standard output when `path` is empty, else into the file
// through a replacement (a failed write leaves the old file and throws).
// False when standard output failed.
bool WriteOutput(const std::string& path, const std::function<bool(std::FILE*)>& write);

}  // namespace nilara::cli
