// The cells of one worksheet of an XLSX workbook. Only the workbook's own
// relationships are followed (targets relative to the workbook or absolute
// from the archive's root); cell texts come from shared strings (rich-text
// runs joined), inline strings, formula strings, booleans and numbers.
#pragma once

#include <string>

#include "import/CellGrid.h"

namespace nilara {

class ZipArchive;

// `sheet` empty: the first sheet. Throws ImportError.
CellGrid ReadXlsx(const ZipArchive& zip, const std::string& path, const std::string& sheet,
                  GridLimits limits = {});

}  // namespace nilara
