#include "views/TableGrid.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "views/StatisticsMessages.h"

namespace nilara {

namespace {

// A column of the window's grid: the table's column it shows and, for a
// spread column, which of its parts (-1: the whole value).
struct GridColumn {
    size_t column;
    int part;
};

std::vector<GridColumn> GridLayout(const ResultTable& table) {
    std::vector<GridColumn> layout;
    for (size_t c = 0; c < table.Columns.size(); ++c) {
        const TableColumn& column = table.Columns[c];
        if (!column.InGrid || column.PairSecond) continue;
        if (column.Spread < 0) {
            layout.push_back({c, -1});
            continue;
        }
        for (int part = 0; part < std::max(column.Spread, 1); ++part) layout.push_back({c, part});
    }
    return layout;
}

// How the window writes the column's values.
CellNotation GridNotation(const TableColumn& column) {
    return {column.Decimals, column.GridPad, column.GridUpper, false, msg::kNoValue};
}

std::string Text(const TableColumn& column, const CellValue& value, char separator) {
    return CellText(value, GridNotation(column), separator);
}

// A cell as the window shows it.
std::string GridText(const ResultTable& table, const std::vector<CellValue>& cells, size_t col,
                     char separator) {
    const TableColumn& column = table.Columns[col];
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

// One part of a spread value: a character of a text (kept in `text` only
// when it must be made), a count of a list, nothing beyond the end.
std::string_view SpreadPart(const TableColumn& column, const CellValue& value, int part,
                            std::string& text) {
    const auto at = static_cast<size_t>(part);
    if (part >= column.Spread) return {};
    if (const auto* marks = std::get_if<std::string>(&value)) {
        if (at >= marks->size() || (*marks)[at] == column.SpreadBlank) return {};
        return std::string_view(*marks).substr(at, 1);
    }
    if (const auto* counts = std::get_if<CountList>(&value); counts && at < counts->size()) {
        text = FormatInt((*counts)[at]);
        return text;
    }
    return {};
}

void WriteCaptions(TextGrid& grid, const ResultTable& table,
                   const std::vector<GridColumn>& layout) {
    for (size_t c = 0; c < layout.size(); ++c) {
        const TableColumn& column = table.Columns[layout[c].column];
        const int part = layout[c].part;
        grid.SetCell(static_cast<int>(c), 0,
                     part < 0               ? column.Header
                     : part < column.Spread ? FormatInt(part + 1)
                                            : std::string());
    }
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
    const std::vector<GridColumn> layout = GridLayout(table);
    grid.SetColCount(static_cast<int>(layout.size()));
    grid.SetRowCount(table.GridBlankRows + 1);
    for (size_t c = 0; c < layout.size(); ++c)
        grid.SetColWidth(static_cast<int>(c), table.Columns[layout[c].column].GridWidth);
    WriteCaptions(grid, table, layout);
}

void AppendTextColumn(TextGrid& grid, const std::string& caption, int width,
                      const std::vector<std::string>& texts) {
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); }))
        return;
    GridUpdate update(grid);
    const int col = grid.ColCount();
    grid.SetColCount(col + 1);
    grid.SetColWidth(col, width);
    grid.SetCell(col, 0, caption);
    for (size_t r = 0; r < texts.size() && static_cast<int>(r) + 1 < grid.RowCount(); ++r)
        grid.SetCell(col, static_cast<int>(r) + 1, texts[r]);
}

int PrintWidthOf(const TextGrid& grid, int col) {
    size_t widest = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        widest = std::max(widest, CharCount(grid.Cell(col, r)));
    return static_cast<int>(widest) + 1;
}

std::vector<int> TablePrintWidths(const ResultTable& table) {
    std::vector<int> widths;
    if (table.Record) return table.RecordPrintWidths;
    for (const GridColumn& c : GridLayout(table))
        widths.push_back(table.Columns[c.column].PrintWidth);
    return widths;
}

CellNumbers GridNumbers(const ResultTable* table) {
    if (!table) return {};
    // A copy: the workbook is written after every window was brought up to
    // date, which may replace the results the grid was filled from. A row
    // is made once for all its cells.
    struct State {
        ResultTable table;
        std::vector<GridColumn> layout;
        std::vector<CellValue> buffer;
        size_t row = SIZE_MAX;
    };
    auto state = std::make_shared<State>(State{*table, GridLayout(*table), {}});
    return [state](int col, int row) -> std::optional<ShownNumber> {
        const ResultTable& table = state->table;
        if (row < 1) return std::nullopt;
        size_t column = 0, line = 0;
        int part = -1;
        if (table.Record) {
            if (col == 0) return ShownNumber{static_cast<double>(row), 0};
            if (col != 2 || table.RowCount() == 0) return std::nullopt;
            if (static_cast<size_t>(row) > state->layout.size()) return std::nullopt;
            column = state->layout[row - 1].column;
        } else {
            if (col < 0 || static_cast<size_t>(col) >= state->layout.size()) return std::nullopt;
            if (static_cast<size_t>(row) > table.RowCount()) return std::nullopt;
            column = state->layout[col].column;
            part = state->layout[col].part;
            line = static_cast<size_t>(row) - 1;
        }
        const TableColumn& spec = table.Columns[column];
        // A pair and a count shown with its mark are text.
        if (!spec.PairKey.empty() || !spec.GridSuffixKey.empty()) return std::nullopt;
        if (table.RowSource && state->row != line) {
            table.Row(line, state->buffer);
            state->row = line;
        }
        const CellValue& value = table.RowSource ? state->buffer[column] : table.Rows[line][column];
        if (part >= 0) {
            // A spread count and a spread text's digit (a mark "1") are numbers.
            const auto at = static_cast<size_t>(part);
            if (part >= spec.Spread) return std::nullopt;
            if (const auto* counts = std::get_if<CountList>(&value); counts && at < counts->size())
                return ShownNumber{static_cast<double>((*counts)[at]), 0};
            const auto* marks = std::get_if<std::string>(&value);
            if (marks && at < marks->size() && (*marks)[at] >= '0' && (*marks)[at] <= '9')
                return ShownNumber{static_cast<double>((*marks)[at] - '0'), 0};
            return std::nullopt;
        }
        if (const auto* i = std::get_if<long long>(&value))
            return ShownNumber{static_cast<double>(*i), 0};
        // NaN and the infinities are shown as text ("NAN").
        if (const auto* d = std::get_if<double>(&value); d && std::isfinite(*d))
            return ShownNumber{*d, spec.Decimals};
        return std::nullopt;
    };
}

StackedTables StackTables(const std::vector<ResultTable>& tables, char separator) {
    // Where each table's grid went: its rows from `first` on, its columns
    // from `skip` on (a record's numbers are left out) at column 0.
    struct Placed {
        int first, rows, skip;
        CellNumbers typed;
    };
    std::vector<TextGrid> grids;
    std::vector<Placed> placed;
    StackedTables stacked;
    int row = 0, cols = 1;
    for (const ResultTable& table : tables) {
        TextGrid& grid = grids.emplace_back();
        SetupTableGrid(grid, table);
        FillTableGrid(grid, table, separator);
        const int skip = table.Record ? 1 : 0;
        const int first = table.Record ? 1 : 0;  // a record's captions row says nothing
        if (row > 0) ++row;                      // an empty row between tables
        stacked.boldRows.push_back(row++);       // the title
        if (!table.Record) stacked.boldRows.push_back(row);
        placed.push_back({row - first, grid.RowCount(), skip, GridNumbers(&table)});
        row += grid.RowCount() - first;
        cols = std::max(cols, grid.ColCount() - skip);
    }
    TextGrid& out = stacked.grid;
    {
        GridUpdate update(out);
        out.SetFixed(0, 0);
        out.SetColCount(cols);
        out.SetRowCount(row);
        for (size_t t = 0; t < tables.size(); ++t) {
            const Placed& p = placed[t];
            const TextGrid& grid = grids[t];
            const int titleRow = p.first + (tables[t].Record ? 1 : 0) - 1;
            out.SetCell(0, titleRow, tables[t].Title);
            for (int r = tables[t].Record ? 1 : 0; r < p.rows; ++r)
                for (int c = p.skip; c < grid.ColCount(); ++c)
                    out.SetCell(c - p.skip, p.first + r, grid.Cell(c, r));
        }
    }
    stacked.typed = [placed](int col, int row) -> std::optional<ShownNumber> {
        for (const Placed& p : placed) {
            if (row < p.first || row >= p.first + p.rows) continue;
            return p.typed ? p.typed(col + p.skip, row - p.first) : std::nullopt;
        }
        return std::nullopt;
    };
    return stacked;
}

void FillTableGrid(TextGrid& grid, const ResultTable& table, char separator) {
    GridUpdate update(grid);
    std::vector<CellValue> buffer;
    const std::vector<GridColumn> layout = GridLayout(table);
    if (table.Record) {
        int r = 1;
        grid.SetRowCount(static_cast<int>(layout.size()) + 1);
        for (const GridColumn& c : layout) {
            const std::string value =
                table.RowCount() == 0 ? std::string(msg::kNoValue)
                                      : GridText(table, table.Row(0, buffer), c.column, separator);
            grid.SetCells(r, 0, {FormatInt(r), table.Columns[c.column].Header, value});
            ++r;
        }
        return;
    }
    // A spread column's width follows the table's items.
    if (grid.ColCount() != static_cast<int>(layout.size())) SetupTableGrid(grid, table);
    if (std::any_of(layout.begin(), layout.end(), [](GridColumn c) { return c.part >= 0; }))
        WriteCaptions(grid, table, layout);
    grid.SetRowCount(std::max(static_cast<int>(table.RowCount()), table.GridMinRows) + 1);
    // Each row of the table is written whole; only the rows kept below them
    // are emptied.
    if (static_cast<int>(table.RowCount()) < table.GridMinRows) ClearGridCells(grid);
    // Per column of the table: where its grid columns start, how many there
    // are, and whether it shows its value alone (a text then shown where it
    // lies, a figure in the column's notation).
    struct Segment {
        size_t column, first;
        int count;
        bool plain;
        CellNotation how;
    };
    std::vector<Segment> segments;
    for (size_t c = 0; c < layout.size(); ++c) {
        const TableColumn& column = table.Columns[layout[c].column];
        if (layout[c].part > 0) {
            ++segments.back().count;
            continue;
        }
        const bool plain = column.PairKey.empty() && column.GridSuffixKey.empty() &&
                           column.MarkKey.empty() && column.Kind != ColumnKind::Bool;
        segments.push_back({layout[c].column, c, 1, plain, GridNotation(column)});
    }
    std::vector<std::string> texts(layout.size());
    std::vector<std::string_view> cells(layout.size());
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::vector<CellValue>& row = table.Row(r, buffer);
        for (const Segment& segment : segments) {
            const TableColumn& column = table.Columns[segment.column];
            const CellValue& value = row[segment.column];
            const size_t c = segment.first;
            if (column.Spread >= 0) {
                for (int part = 0; part < segment.count; ++part)
                    cells[c + part] = SpreadPart(column, value, part, texts[c + part]);
            } else if (const auto* text = std::get_if<std::string>(&value); text && segment.plain) {
                cells[c] = *text;
            } else {
                texts[c] = segment.plain ? CellText(value, segment.how, separator)
                                         : GridText(table, row, segment.column, separator);
                cells[c] = texts[c];
            }
        }
        grid.SetCells(static_cast<int>(r) + 1, 0, cells);
    }
}

}  // namespace nilara
