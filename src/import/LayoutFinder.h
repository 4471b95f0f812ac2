// Finds the layout of a sheet: by looking (the sheet preset) or by the
// column names a known export writes (zipgrade, forms, moodle), or from the
// user's ranges (fixed). The user's name columns and item range override
// what is found. Finding no key is not an error here: KeyRow stays kNone.
#pragma once

#include "import/CellGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"

namespace nilara {

// Throws ImportError when no item columns can be found or a preset's
// columns are missing.
ImportLayout FindLayout(const CellGrid& cells, const ImportOptions& options);

// The sheet preset's search, for the layout finder and for a key file.
ImportLayout FindSheetLayout(const CellGrid& cells, const ImportOptions& options);

}  // namespace nilara
