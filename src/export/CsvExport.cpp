/*
 * Turns a TextGrid into CSV text and saves it. CsvText picks the delimiter from the decimal
 * separator, joins each row's cells through AppendField, which quotes only where needed, and ends
 * every row with CRLF. SaveCsv writes that text through ReplaceFile and commits with the outcome
 * of the write.
 */
#include "export/CsvExport.h"

#include <cerrno>
#include <cstdio>

#include "core/TextGrid.h"
#include "storage/ReplaceFile.h"

namespace nilara {

namespace {

// Quotes a field holding the delimiter, a quote or a line break, doubling its
// quotes.
void AppendField(std::string& out, std::string_view cell, char delimiter) {
    // The delimiter is part of the set, so with ';' a cell "1,5" stays unquoted, while "a;b" goes
    // out as "\"a;b\"".
    if (cell.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

char CsvDelimiter(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

std::string CsvText(const TextGrid& grid, char decimalSeparator) {
    const char delimiter = CsvDelimiter(decimalSeparator);
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string_view> cells;
    for (int row = 0; row < grid.RowCount(); ++row) {
        grid.RowCells(row, cells);
        for (size_t col = 0; col < cells.size(); ++col) {
            if (col > 0) out += delimiter;
            AppendField(out, cells[col], delimiter);
        }
        out += "\r\n";
    }
    return out;
}

void SaveCsv(const TextGrid& grid, char decimalSeparator, const std::string& path) {
    const std::string text = CsvText(grid, decimalSeparator);
    ReplaceFile file(path);
    const bool written = std::fwrite(text.data(), 1, text.size(), file.File()) == text.size();
    // Commit gets 0 after a full write, otherwise errno, or EIO when a short write left errno at
    // zero.
    file.Commit(written ? 0 : (errno != 0 ? errno : EIO));
}

}  // namespace nilara
