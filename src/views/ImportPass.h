// The import wizard's work done away from the windows: reading a file into
// cells and coding the answers on them, possibly on a worker thread behind
// the progress dialog. A pass fills only its own objects; the wizard takes
// them over once the pass is complete, so a pass stopped with "Batal"
// leaves the wizard as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"
#include "import/ImportReport.h"

namespace nilara {

class CellGrid;
class TDataMentah;

struct ImportPass {
    ImportPass();
    ~ImportPass();
    ImportPass(ImportPass&&) noexcept;
    ImportPass& operator=(ImportPass&&) noexcept;

    // A pass that read the file: its cells, or why there are none.
    std::unique_ptr<CellGrid> Cells;
    std::string ReadError;

    // What coding the cells found. Error is empty when the import went
    // through (Data then holds the answers).
    std::optional<ImportLayout> Layout;
    ImportReport Report;
    std::unique_ptr<TDataMentah> Data;
    std::vector<uint16_t> Pakets;
    std::string Error;
    // The cell that stopped an import told to refuse invalid cells.
    std::optional<ProblemCell> RejectedCell;
    bool NeedsKey = false;
};

// Reads `path` with the reading choices of `options`, then codes its cells
// as CodeCells does. `mapBroken`: a map of pakets that did not pass its
// check, which imports nothing. Errors of the file end in the pass; only
// a stop (Cancelled) is thrown.
ImportPass ReadAndCode(const std::string& path, const ImportOptions& options, bool mapBroken,
                       Progress& progress = NoProgress());

// Layout, key and answers on cells already read.
ImportPass CodeCells(const CellGrid& cells, const ImportOptions& options, bool mapBroken,
                     Progress& progress = NoProgress());

}  // namespace nilara
