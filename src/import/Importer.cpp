#include "import/Importer.h"

#include <algorithm>
#include <utility>

#include "import/ImportMessages.h"
#include "import/KeySource.h"

namespace nilara {

ImportResult ImportCells(const CellGrid& cells, const ImportOptions& options, Progress& progress) {
    const ImportLayout layout = FindLayout(cells, options);
    const KeyCells key = FindKey(cells, layout, options);
    const double rows = static_cast<double>(std::max<size_t>(cells.RowCount(), 1));
    return CodeAnswers(cells, layout, key, options, [&](size_t row) {
        progress.Done(static_cast<double>(row) / rows);
        progress.CheckCancel();
    });
}

ImportResult ImportCells(CellGrid&& cells, const ImportOptions& options, Progress& progress) {
    const ImportLayout layout = FindLayout(cells, options);
    const KeyCells key = FindKey(cells, layout, options);
    // The cells of coded rows are given back as the answers grow: the two
    // are never held whole at once.
    const double rows = static_cast<double>(std::max<size_t>(cells.RowCount(), 1));
    return CodeAnswers(cells, layout, key, options, [&](size_t row) {
        cells.ReleaseRowsBefore(row);
        progress.Done(static_cast<double>(row) / rows);
        progress.CheckCancel();
    });
}

ImportResult ImportFile(const std::string& path, const ImportOptions& options, Progress& progress) {
    progress.Stage(msg::kMembacaBerkas);
    progress.Done(0);
    CellGrid cells = ReadCells(path, options, progress).Cells;
    progress.CheckCancel();
    progress.Stage(msg::kMengodeJawaban);
    progress.Done(0);
    ImportResult result = ImportCells(std::move(cells), options, progress);
    progress.Done(1);
    return result;
}

}  // namespace nilara
