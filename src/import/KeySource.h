// Where the key comes from: a row of the sheet, the key columns of every
// subject's row (which must agree), typed text, or a separate file whose
// first row of answers is the key.
#pragma once

#include <string>
#include <vector>

#include "import/CellGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"

namespace nilara {

struct KeyCells {
    std::vector<std::string> Cells;  // one per item, as written
    std::string Source;              // for the report
    long long Row = 0;               // 1-based row of the sheet, 0 when elsewhere
};

// Throws MissingKeyError when there is none, ImportError when it does not
// fit the items.
KeyCells FindKey(const CellGrid& cells, const ImportLayout& layout, const ImportOptions& options);

// The typed key: separated by commas, semicolons or spaces, or one
// character per item. Text answers are separated by ";".
std::vector<std::string> SplitKeyText(const std::string& text, bool textAnswers);

}  // namespace nilara
