// Turning a file into a new raw answer set, stage by stage. A wizard reads
// the cells once (ReadCells) and may then run ImportCells again and again
// with changed options; FindLayout alone gives what to highlight even when
// the import itself fails (no key yet, say).
#pragma once

#include <string>

#include "core/Progress.h"
#include "import/AnswerCoder.h"
#include "import/CellGrid.h"
#include "import/CellReader.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"
#include "import/LayoutFinder.h"

namespace nilara {

// Layout, key and coding on cells already read. Throws ImportError
// (MissingKeyError when no key was found or given). Tells `progress` how
// many rows were coded, and stops there when asked (Cancelled).
ImportResult ImportCells(const CellGrid& cells, const ImportOptions& options,
                         Progress& progress = NoProgress());

// The same on cells that are not needed afterwards: the cells of coded rows
// are given back as the answers grow. Tells `progress` how many rows were
// coded, and stops there when asked (Cancelled).
ImportResult ImportCells(CellGrid&& cells, const ImportOptions& options,
                         Progress& progress = NoProgress());

// Reads `path` and imports it, telling `progress` the reading, then the
// coding.
ImportResult ImportFile(const std::string& path, const ImportOptions& options,
                        Progress& progress = NoProgress());

}  // namespace nilara
