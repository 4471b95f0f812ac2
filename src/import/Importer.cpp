#include "import/Importer.h"

#include "import/KeySource.h"

namespace nilara {

ImportResult ImportCells(const CellGrid& cells, const ImportOptions& options) {
    const ImportLayout layout = FindLayout(cells, options);
    const KeyCells key = FindKey(cells, layout, options);
    return CodeAnswers(cells, layout, key, options);
}

ImportResult ImportFile(const std::string& path, const ImportOptions& options) {
    const CellGrid cells = ReadCells(path, options).Cells;
    return ImportCells(cells, options);
}

}  // namespace nilara
