#include "import/Importer.h"

#include "import/KeySource.h"

namespace nilara {

ImportResult ImportCells(const CellGrid& cells, const ImportOptions& options) {
    const ImportLayout layout = FindLayout(cells, options);
    const KeyCells key = FindKey(cells, layout, options);
    return CodeAnswers(cells, layout, key, options);
}

ImportResult ImportCells(CellGrid&& cells, const ImportOptions& options) {
    const ImportLayout layout = FindLayout(cells, options);
    const KeyCells key = FindKey(cells, layout, options);
    // The cells of coded rows are given back as the answers grow: the two
    // are never held whole at once.
    return CodeAnswers(cells, layout, key, options,
                       [&](size_t row) { cells.ReleaseRowsBefore(row); });
}

ImportResult ImportFile(const std::string& path, const ImportOptions& options) {
    return ImportCells(ReadCells(path, options).Cells, options);
}

}  // namespace nilara
