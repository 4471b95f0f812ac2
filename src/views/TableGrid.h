// A result table in a window's grid: the captions in the fixed row, every
// column the window shows, the figures with the user's decimal separator and
// "-" where a figure cannot be computed. A record is shown as numbered lines
// of caption and value.
#pragma once

#include <string>
#include <vector>

#include "core/ResultTable.h"
#include "core/TextGrid.h"
#include "export/XlsxExport.h"

namespace nilara {

// The grid's columns, widths and captions, no rows.
void SetupTableGrid(TextGrid& grid, const ResultTable& table);

// Clears the grid's cells and writes the table's rows (at least
// GridMinRows rows); the columns are set up anew when their count changed.
void FillTableGrid(TextGrid& grid, const ResultTable& table, char decimalSeparator);

// The numbers of a grid that FillTableGrid filled, from (a copy of) the
// table's values, what a workbook stores; nothing for a null table.
CellNumbers GridNumbers(const ResultTable* table);

// Several tables in one sheet, one below the other: each under its title, a
// record as lines of caption and value, a list as its captions and rows, an
// empty row between tables. Numbers as GridNumbers gives them; the titles
// and the lists' captions bold. No fixed rows.
struct StackedTables {
    TextGrid grid;
    CellNumbers typed;
    std::vector<int> boldRows;
};
StackedTables StackTables(const std::vector<ResultTable>& tables, char decimalSeparator);

// A last column of texts beside the table's columns of a grid that
// FillTableGrid filled: texts[r] in row r + 1. Nothing is added when every
// text is empty, so the grid stays as the table made it.
void AppendTextColumn(TextGrid& grid, const std::string& caption, int width,
                      const std::vector<std::string>& texts);

// The characters of each of the grid's columns in its printed copy.
std::vector<int> TablePrintWidths(const ResultTable& table);

// The characters of a column in print: its longest text and a space.
int PrintWidthOf(const TextGrid& grid, int col);

// Gives a report builder (TCetakSG, TCetakMultiSG) the table's print widths,
// and a column added beside the table's (AppendTextColumn) the width of its
// texts.
template <class Builder>
void SetPrintWidths(Builder& builder, const ResultTable& table, const TextGrid* grid = nullptr) {
    const std::vector<int> widths = TablePrintWidths(table);
    for (size_t c = 0; c < widths.size(); ++c) builder.SetWidth(static_cast<int>(c), widths[c]);
    if (!grid) return;
    for (int c = static_cast<int>(widths.size()); c < grid->ColCount(); ++c)
        builder.SetWidth(c, PrintWidthOf(*grid, c));
}

}  // namespace nilara
