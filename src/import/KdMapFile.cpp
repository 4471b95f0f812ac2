#include "import/KdMapFile.h"

#include "import/CellReader.h"

namespace nilara {

std::vector<std::vector<std::string>> ReadKdMapRecords(const std::string& path) {
    const ReadCellsResult read = ReadCells(path, ImportOptions{});
    std::vector<std::vector<std::string>> records(read.Cells.RowCount());
    for (size_t r = 0; r < records.size(); ++r)
        read.Cells.ForEachCell(
            r, [&](size_t, std::string_view text) { records[r].emplace_back(text); });
    return records;
}

std::vector<KdItem> ReadKdMapFile(const std::string& path, int items) {
    return KdItemsFromRecords(ReadKdMapRecords(path), items);
}

}  // namespace nilara
