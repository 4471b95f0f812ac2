// A result as one typed table: columns with a stable key (CSV, JSON), the
// captions a teacher reads, a kind and decimals, and the values. Each result
// fills its table once; the writers (the window's grid, the fixed-width
// report, CSV, JSON) know no particular table. Where a format shows a column
// its own way, that is a property of the column, never a case in a writer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace nilara {

enum class ColumnKind : unsigned char { Integer, Number, Letter, Bool, Flags, Text };

// One flag of a row: its code (CSV, JSON), its label, and a note the report
// prints after the label in brackets ("Kunci mungkin salah (c)").
struct FlagEntry {
    std::string_view code;
    std::string_view label;
    std::string note;
};
using FlagList = std::vector<FlagEntry>;

// A count per item, as one value.
using CountList = std::vector<long long>;

// An absent value (a figure that cannot be computed) is monostate.
using CellValue =
    std::variant<std::monostate, long long, double, char, bool, std::string, FlagList, CountList>;

// Cells from the values the computations keep.
inline CellValue IntCell(long long value) {
    return value;
}
inline CellValue NumberCell(const std::optional<double>& value) {
    return value ? CellValue(*value) : CellValue();
}
inline CellValue LetterCell(char letter) {
    return letter ? CellValue(letter) : CellValue();
}
inline CellValue BoolCell(const std::optional<bool>& value) {
    return value ? CellValue(*value) : CellValue();
}

struct TableColumn {
    std::string Key;  // CSV header, JSON key
    ColumnKind Kind = ColumnKind::Number;
    std::string Header;  // the window's caption
    int Decimals = 3;    // numbers in the window; -1: general notation
    int GridWidth = 64;  // pixels
    bool InGrid = true;
    // Fixed-decimal numbers in the window take at least this many
    // characters, blanks in front.
    int GridPad = 1;
    // Characters of the column in the printed copy of the window's grid.
    int PrintWidth = 10;

    // The fixed-width report: caption, width (right-aligned; 0 leaves the
    // column out; -1 is the tail: two blanks and the text, only when there is
    // text) and decimals (-2: as in the window; -1: general notation).
    std::string ReportHeader;
    int ReportWidth = 0;
    int ReportDecimals = -2;

    // Letters: upper case in the window (the other formats keep the case).
    bool GridUpper = false;
    // A letter marked when the row's Bool column `MarkKey` is true: the
    // window adds GridMark, the report ReportMark and pads to ReportPad.
    std::string MarkKey, GridMark, ReportMark;
    int ReportPad = 0;

    // Two columns shown as one (an interval): the first names the pair
    // (JSON writes [first, second] under PairKey, null unless both are
    // there; the window and report join them with GridJoin / ReportJoin);
    // the second has PairSecond.
    std::string PairKey, GridJoin, ReportJoin;
    bool PairSecond = false;
    // JSON writes this column after the one with this key instead of in
    // its place.
    std::string JsonAfter;
    // JSON gathers the columns with the same JsonArray into one list under
    // that name, in the place of the first of them.
    std::string JsonArray;
    // Written to JSON only: a CSV keeps the columns it always had.
    bool JsonOnly = false;
    // JSON writes the text as a list of its characters ("ac": ["a", "c"]).
    bool JsonLetterList = false;
    // The window writes the text of the row's column with this key right
    // after this one's (a count and its mark).
    std::string GridSuffixKey;
    // From 0: one value spread over this many columns of the window's grid,
    // one per item, captioned 1, 2, ...: a text a character a column
    // (SpreadBlank shown empty) or a count list a count a column. Without
    // items the grid still keeps one empty column.
    int Spread = -1;
    char SpreadBlank = '\0';
};

// Both values of the pair that begins at `col` are there.
bool PairComplete(const std::vector<CellValue>& cells, size_t col);

// How a writer shows a value: the figures' decimals (-1: general notation)
// and the width they are padded to, letters' case, the flags' notes, the
// text of an absent value. One place for every writer's notation.
struct CellNotation {
    int Decimals = 3;
    int Pad = 0;
    bool Upper = false;
    bool FlagNotes = false;
    std::string_view Absent = "-";
};
std::string CellText(const CellValue& value, const CellNotation& how, char separator);

struct ResultTable {
    std::string Key;    // the section's name (CSV) or member (JSON)
    std::string Title;  // the report's heading
    std::vector<std::string> Notes;
    std::vector<TableColumn> Columns;
    std::vector<std::vector<CellValue>> Rows;
    // The window's grid keeps at least this many rows below the captions,
    // empty where the table has none.
    int GridMinRows = 1;
    // Empty rows below the captions before the grid is first filled.
    int GridBlankRows = 1;

    // A record: one row, shown as a list of caption and value; the window's
    // grid then has these columns (number, caption, value) and widths.
    bool Record = false;
    std::vector<std::string> RecordHeaders;
    std::vector<int> RecordWidths;
    std::vector<int> RecordPrintWidths;  // characters in the printed copy

    // A table of one row per subject makes each row when it is read, from
    // the results it was made from (which it must not outlive), instead of
    // holding a copy of every figure: SourceRows rows, made by RowSource,
    // which sets every cell of `cells` (still holding the row made before,
    // so that a text reuses its storage; see SetRow).
    size_t SourceRows = 0;
    std::function<void(size_t row, std::vector<CellValue>& cells)> RowSource;

    size_t RowCount() const { return RowSource ? SourceRows : Rows.size(); }
    // Row `row`: the one in Rows, or the one RowSource makes in `buffer`.
    const std::vector<CellValue>& Row(size_t row, std::vector<CellValue>& buffer) const;

    // The column with this key, or -1.
    int ColumnIndex(std::string_view key) const;
    // The row's Bool column `key` holds true (a mark the row carries).
    bool Marked(const std::vector<CellValue>& cells, std::string_view key) const;
};

// A cell set in place; text read from a column (a view) is copied into the
// cell's own text, whose storage it keeps.
template <class Value>
void AssignCell(CellValue& cell, Value&& value) {
    if constexpr (std::is_convertible_v<Value, std::string_view> &&
                  !std::is_convertible_v<Value, std::string>) {
        if (auto* text = std::get_if<std::string>(&cell))
            text->assign(std::string_view(value));
        else
            cell.template emplace<std::string>(std::string_view(value));
    } else {
        cell = std::forward<Value>(value);
    }
}

// Sets a row's cells in place: a cell that held a text keeps its storage.
template <class... Values>
void SetRow(std::vector<CellValue>& cells, Values&&... values) {
    cells.resize(sizeof...(Values));
    size_t i = 0;
    (AssignCell(cells[i++], std::forward<Values>(values)), ...);
}

// A column with its key, kind, caption and decimals, the rest as by default.
TableColumn MakeColumn(std::string key, ColumnKind kind, std::string header, int decimals);

// The same with its width in the window (pixels) and in the printed copy,
// and its caption and width in the text report.
TableColumn SizedColumn(std::string key, ColumnKind kind, std::string header, int decimals,
                        int gridWidth, int printWidth, std::string reportHeader, int reportWidth);

// A column of CSV and JSON only.
TableColumn DataColumn(std::string key, ColumnKind kind);

// A table with its key and title, before its columns.
ResultTable TitledTable(std::string key, std::string title);

// A column and how a row gives its value: the definition of a table is one
// line per column.
template <class Row>
struct ColumnSpec {
    TableColumn Column;
    std::function<CellValue(const Row&)> Value;
};

template <class Row>
ResultTable MakeTable(ResultTable table, const std::vector<ColumnSpec<Row>>& specs,
                      const std::vector<Row>& rows) {
    for (const ColumnSpec<Row>& spec : specs) table.Columns.push_back(spec.Column);
    table.Rows.reserve(rows.size());
    for (const Row& row : rows) {
        std::vector<CellValue>& cells = table.Rows.emplace_back();
        cells.reserve(specs.size());
        for (const ColumnSpec<Row>& spec : specs) cells.push_back(spec.Value(row));
    }
    return table;
}

}  // namespace nilara
