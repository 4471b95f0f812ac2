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

// The characters of each of the grid's columns in its printed copy.
std::vector<int> TablePrintWidths(const ResultTable& table);

// Gives a report builder (TCetakSG, TCetakMultiSG) the table's print widths.
template <class Builder>
void SetPrintWidths(Builder& builder, const ResultTable& table) {
    const std::vector<int> widths = TablePrintWidths(table);
    for (size_t c = 0; c < widths.size(); ++c) builder.SetWidth(static_cast<int>(c), widths[c]);
}

}  // namespace nilara
