// Result tables as one Excel workbook, a sheet per table. A cell that shows a
// number is stored as the value behind it, with a number format of the same
// decimals as on screen; every other cell as its text. The grid's fixed rows are a
// bold header, frozen; column widths follow the longest text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Progress.h"

namespace nilara {

class TextGrid;

// A number and the decimals it is shown with (-1: as many as it needs).
struct ShownNumber {
    double value;
    int decimals;
};

// The number a grid cell (column, row) shows, from the values behind the
// grid, or nothing for a cell that shows text.
using CellNumbers = std::function<std::optional<ShownNumber>(int col, int row)>;

struct WorkbookSheet {
    std::string name;  // made fit for a sheet name by SheetName
    const TextGrid* grid;
    // The numbers of the typed table the grid shows, never read back from
    // the shown text; without it every cell stays text.
    CellNumbers typed = {};
    // Rows below the fixed ones that are bold as they are (captions and
    // titles within a sheet of several tables).
    std::vector<int> boldRows = {};
};

// Excel's rules: at most 31 characters (not bytes), none of []:*?/\,
// unique within `taken` (a number is added when not).
std::string SheetName(std::string_view wanted, const std::vector<std::string>& taken);

// Writes the workbook to `path` through ReplaceFile, so a failure leaves no
// partial file; throws NilaraError with the program's messages. A text longer
// than a cell holds (32,767 characters) is cut to fit: the warning to show
// then is returned (empty when nothing was cut).
// `progress` hears of each sheet and how many rows of all are written, and
// may stop the writing (Cancelled): the file at `path` is then as it was.
std::string SaveWorkbook(const std::vector<WorkbookSheet>& sheets, const std::string& path,
                         Progress& progress = NoProgress());

}  // namespace nilara
