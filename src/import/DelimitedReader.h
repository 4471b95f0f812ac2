// Delimited text (CSV and its cousins) into cells: fields separated by one
// delimiter, records ended by CR LF or LF, fields quoted as RFC 4180 says
// ("" for a quote inside a quoted field; a quoted field may span lines).
#pragma once

#include <string_view>

#include "import/CellGrid.h"

namespace nilara {

// The delimiter among ',' ';' tab and '|' that splits the first records into
// the most consistent number of fields (more than one); ',' when none does.
char DetectDelimiter(std::string_view text);

// Reads UTF-8 text. `delimiter` 0: detect. Throws ImportError for a quote
// that is never closed (naming the line it opened on) and for a sheet beyond
// the limits.
CellGrid ReadDelimited(std::string_view text, char delimiter = 0, GridLimits limits = {});

}  // namespace nilara
