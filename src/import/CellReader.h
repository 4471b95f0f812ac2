// Reads a file into cells, its kind told by its content rather than its
// name: an XLSX or ODS workbook (a ZIP archive), otherwise text, delimited
// or (with the fixed preset) fixed-width.
#pragma once

#include <string>

#include "core/Progress.h"
#include "import/CellGrid.h"
#include "import/ImportOptions.h"

namespace nilara {

enum class InputKind { Text, Xlsx, Ods };

struct ReadCellsResult {
    CellGrid Cells;
    InputKind Kind = InputKind::Text;
    std::string Encoding;  // of a text file
    char Delimiter = 0;    // of a delimited file
};

// Throws ImportError (or IoError when the file cannot be opened). A UTF-8
// text file and a workbook's sheet, read piece by piece, tell `progress`
// how much of them was read and stop there when asked (Cancelled).
ReadCellsResult ReadCells(const std::string& path, const ImportOptions& options,
                          Progress& progress = NoProgress());

}  // namespace nilara
