// Result tables into a file for other programs: CSV sections or one JSON
// document (export/TableData.h), by the caller's choice.
#pragma once

#include <cstdio>
#include <vector>

#include "core/ResultTable.h"

namespace nilara::cli {

// Returns false when writing failed.
bool WriteTables(std::FILE* out, const std::vector<ResultTable>& tables, bool json);

}  // namespace nilara::cli
