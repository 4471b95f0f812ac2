// Codes the answers of a sheet whose layout and key are known into a new raw
// answer set, as the editor holds them: lower-case letters, "*" for a blank.
// Letters and digits are coded directly; option texts (forms, moodle) are
// lettered per item in case-insensitive text order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DataMentah.h"
#include "import/CellGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"
#include "import/ImportReport.h"
#include "import/KeySource.h"

namespace nilara {

struct ImportResult {
    std::unique_ptr<TDataMentah> Data;
    ImportReport Report;
    // Per subject, the index of its paket in the options' map (none
    // without one).
    std::vector<uint16_t> Forms;
};

// Throws ImportError for an invalid cell (unless the options take it as a
// blank), a key that is not a valid answer, too many options or texts, and
// counts beyond the program's limits.
// `coded(row)` is told, now and then, that every row before `row` was coded
// (and will not be read again), so that their cells can be given back.
ImportResult CodeAnswers(const CellGrid& cells, const ImportLayout& layout, const KeyCells& key,
                         const ImportOptions& options,
                         const std::function<void(size_t row)>& coded = {});

}  // namespace nilara
