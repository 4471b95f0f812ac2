#include "views/TableGrid.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/NumberText.h"
#include "views/StatisticsMessages.h"

namespace nilara {

namespace {

std::vector<size_t> ShownColumns(const ResultTable& table) {
    std::vector<size_t> shown;
    for (size_t c = 0; c < table.Columns.size(); ++c)
        if (table.Columns[c].InGrid && !table.Columns[c].PairSecond) shown.push_back(c);
    return shown;
}

std::string Text(const TableColumn& column, const CellValue& value, char separator) {
    return CellText(value,
                    {column.Decimals, column.GridPad, column.GridUpper, false, msg::kNoValue},
                    separator);
}

}  // namespace

void SetupTableGrid(TextGrid& grid, const ResultTable& table) {
    GridUpdate update(grid);
    grid.SetFixed(1, 1);
    grid.SetDefaultColWidth(64);
    if (table.Record) {
        grid.SetColCount(static_cast<int>(table.RecordHeaders.size()));
        grid.SetRowCount(2);
        for (size_t c = 0; c < table.RecordHeaders.size(); ++c) {
            grid.SetColWidth(static_cast<int>(c), table.RecordWidths[c]);
            grid.SetCell(static_cast<int>(c), 0, table.RecordHeaders[c]);
        }
        return;
    }
    const std::vector<size_t> shown = ShownColumns(table);
    grid.SetColCount(static_cast<int>(shown.size()));
    grid.SetRowCount(2);
    for (size_t c = 0; c < shown.size(); ++c) {
        const TableColumn& column = table.Columns[shown[c]];
        grid.SetColWidth(static_cast<int>(c), column.GridWidth);
        grid.SetCell(static_cast<int>(c), 0, column.Header);
    }
}

std::vector<int> TablePrintWidths(const ResultTable& table) {
    std::vector<int> widths;
    if (table.Record) return table.RecordPrintWidths;
    for (size_t c : ShownColumns(table)) widths.push_back(table.Columns[c].PrintWidth);
    return widths;
}

std::string GridText(const ResultTable& table, size_t row, size_t col, char separator) {
    const TableColumn& column = table.Columns[col];
    const std::vector<CellValue>& cells = table.Rows[row];
    if (column.Kind == ColumnKind::Bool && std::holds_alternative<std::monostate>(cells[col]))
        return "";
    std::string text = Text(column, cells[col], separator);
    if (!column.PairKey.empty() && col + 1 < cells.size()) {
        if (!PairComplete(cells, col)) return msg::kNoValue;
        text += column.GridJoin + Text(table.Columns[col + 1], cells[col + 1], separator);
    }
    if (!column.GridSuffixKey.empty()) {
        const int suffix = table.ColumnIndex(column.GridSuffixKey);
        if (suffix >= 0 && !std::holds_alternative<std::monostate>(cells[suffix]))
            text += Text(table.Columns[suffix], cells[suffix], separator);
    }
    if (!column.MarkKey.empty() && table.Marked(cells, column.MarkKey)) text += column.GridMark;
    return text;
}

CellNumbers GridNumbers(const ResultTable* table) {
    if (!table) return {};
    // A copy: the workbook is written after every window was brought up to
    // date, which may replace the results the grid was filled from.
    return [table = std::make_shared<const ResultTable>(*table), shown = ShownColumns(*table)](
               int col, int row) -> std::optional<ShownNumber> {
        if (row < 1) return std::nullopt;
        size_t column = 0, line = 0;
        if (table->Record) {
            if (col == 0) return ShownNumber{static_cast<double>(row), 0};
            if (col != 2 || table->Rows.empty()) return std::nullopt;
            if (static_cast<size_t>(row) > shown.size()) return std::nullopt;
            column = shown[row - 1];
        } else {
            if (col < 0 || static_cast<size_t>(col) >= shown.size()) return std::nullopt;
            if (static_cast<size_t>(row) > table->Rows.size()) return std::nullopt;
            column = shown[col];
            line = static_cast<size_t>(row) - 1;
        }
        const TableColumn& spec = table->Columns[column];
        // A pair and a count shown with its mark are text.
        if (!spec.PairKey.empty() || !spec.GridSuffixKey.empty()) return std::nullopt;
        const CellValue& value = table->Rows[line][column];
        if (const auto* i = std::get_if<long long>(&value))
            return ShownNumber{static_cast<double>(*i), 0};
        // NaN and the infinities are shown as text ("NAN").
        if (const auto* d = std::get_if<double>(&value); d && std::isfinite(*d))
            return ShownNumber{*d, spec.Decimals};
        return std::nullopt;
    };
}

void FillTableGrid(TextGrid& grid, const ResultTable& table, char separator) {
    GridUpdate update(grid);
    const std::vector<size_t> shown = ShownColumns(table);
    if (table.Record) {
        grid.SetRowCount(static_cast<int>(shown.size()) + 1);
        int r = 1;
        for (size_t c : shown) {
            const std::string value =
                table.Rows.empty() ? std::string(msg::kNoValue) : GridText(table, 0, c, separator);
            grid.SetCells(r, 0, {FormatInt(r), table.Columns[c].Header, value});
            ++r;
        }
        return;
    }
    ClearGridCells(grid);
    grid.SetRowCount(std::max(static_cast<int>(table.Rows.size()), table.GridMinRows) + 1);
    std::vector<std::string> texts(shown.size());
    std::vector<std::string_view> cells(shown.size());
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        for (size_t c = 0; c < shown.size(); ++c) {
            texts[c] = GridText(table, r, shown[c], separator);
            cells[c] = texts[c];
        }
        grid.SetCells(static_cast<int>(r) + 1, 0, cells);
    }
}

}  // namespace nilara
