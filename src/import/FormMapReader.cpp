/*
 * Turns a cell grid into a FormMap. The first non-empty row is the header, and each of its cells,
 * trimmed and passed through FoldInto, is matched against the Indonesian and English column names.
 * Every later non-empty row becomes a FormMapRow carrying its 1-based sheet row. ReadFormMap reads
 * the file with default ImportOptions and passes the cells here.
 */
#include "import/FormMapReader.h"

#include <array>

#include "core/NumberText.h"
#include "import/AnswerCoding.h"
#include "import/CellReader.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

struct Column {
    const char* Indonesian;
    const char* English;
};
constexpr std::array<Column, 4> kColumns = {
    {{"paket", "form"}, {"nomor", "position"}, {"induk", "item"}, {"opsi", "options"}}};
// The index of the opsi column in kColumns and also the number of columns that must be present,
// since only opsi may be absent.
constexpr size_t kOpsi = 3;

}  // namespace

FormMap FormMapOfCells(const CellGrid& cells, const std::string& name) {
    size_t header = 0;
    while (header < cells.RowCount() && cells.RowEmpty(header)) ++header;
    std::array<size_t, kColumns.size()> at;
    // -1 marks a column not yet found.
    at.fill(static_cast<size_t>(-1));
    if (header < cells.RowCount()) {
        char buffer[32];
        cells.ForEachCell(header, [&](size_t c, std::string_view cell) {
            const std::string_view folded = FoldInto(TrimCell(cell), buffer, sizeof buffer);
            for (size_t k = 0; k < kColumns.size(); ++k)
                if (at[k] == static_cast<size_t>(-1) &&
                    (folded == kColumns[k].Indonesian || folded == kColumns[k].English))
                    at[k] = c;
        });
    }
    for (size_t k = 0; k < kOpsi; ++k)
        if (at[k] == static_cast<size_t>(-1))
            throw ImportError(
                FormatMessage(msg::kImportFormMapColumn, {name, kColumns[k].Indonesian}));

    std::vector<FormMapRow> rows;
    for (size_t r = header + 1; r < cells.RowCount(); ++r) {
        if (cells.RowEmpty(r)) continue;
        const auto cell = [&](size_t k) {
            // A missing opsi column gives an empty string for every row.
            return at[k] == static_cast<size_t>(-1) ? std::string()
                                                    : std::string(TrimCell(cells.Cell(r, at[k])));
        };
        // r + 1 is the row's number on the sheet, used in FormMap's messages.
        rows.push_back({static_cast<long long>(r + 1), cell(0), cell(1), cell(2), cell(kOpsi)});
    }
    return FormMap::FromRows(rows);
}

FormMap ReadFormMap(const std::string& path) {
    return FormMapOfCells(ReadCells(path, ImportOptions{}).Cells, path);
}

}  // namespace nilara
