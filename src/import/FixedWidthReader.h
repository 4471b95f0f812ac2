// A scanner's fixed-width file: one line per sheet, the name and the answers
// at given character positions. The grid gets the name in column A and one
// answer character per column from B on.
#pragma once

#include <string_view>

#include "import/CellGrid.h"
#include "import/ImportOptions.h"

namespace nilara {

// The ranges are those FixedRangesProblem accepts.
CellGrid ReadFixedWidth(std::string_view text, CharRange name, CharRange answers,
                        GridLimits limits = {});

}  // namespace nilara
