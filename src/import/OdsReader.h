// The cells of one table of an OpenDocument spreadsheet (content.xml): rows,
// cells and their repeat counts, covered cells, and cell text from its
// paragraphs (several joined by a line break, <text:s> as spaces).
#pragma once

#include <string>

#include "import/CellGrid.h"

namespace nilara {

class ZipArchive;

// `sheet` empty: the first table. Throws ImportError.
CellGrid ReadOds(const ZipArchive& zip, const std::string& path, const std::string& sheet,
                 GridLimits limits = {});

}  // namespace nilara
