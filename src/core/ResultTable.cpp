#include "core/ResultTable.h"

#include "core/DataMentah.h"
#include "core/NumberText.h"

namespace nilara {

std::string CellText(const CellValue& value, const CellNotation& how, char separator) {
    if (std::holds_alternative<std::monostate>(value)) return std::string(how.Absent);
    if (const auto* i = std::get_if<long long>(&value)) return FormatInt(*i);
    if (const auto* d = std::get_if<double>(&value))
        return how.Decimals < 0 ? FormatGeneral(*d, separator)
                                : FormatFixed(*d, how.Pad, how.Decimals, separator);
    if (const auto* c = std::get_if<char>(&value))
        return std::string(1, how.Upper ? UpperAscii(*c) : *c);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "ya" : "tidak";
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    std::string text;
    if (const auto* counts = std::get_if<CountList>(&value)) {
        for (long long count : *counts) {
            if (!text.empty()) text += ' ';
            text += FormatInt(count);
        }
        return text;
    }
    for (const FlagEntry& flag : std::get<FlagList>(value)) {
        if (!text.empty()) text += ", ";
        text.append(flag.label);
        if (how.FlagNotes && !flag.note.empty()) text.append(" (").append(flag.note).append(")");
    }
    return text;
}

bool PairComplete(const std::vector<CellValue>& cells, size_t col) {
    return col + 1 < cells.size() && !std::holds_alternative<std::monostate>(cells[col]) &&
           !std::holds_alternative<std::monostate>(cells[col + 1]);
}

bool ResultTable::Marked(const std::vector<CellValue>& cells, std::string_view key) const {
    const int column = ColumnIndex(key);
    if (column < 0) return false;
    const bool* mark = std::get_if<bool>(&cells[static_cast<size_t>(column)]);
    return mark && *mark;
}

const std::vector<CellValue>& ResultTable::Row(size_t row, std::vector<CellValue>& buffer) const {
    if (!RowSource) return Rows[row];
    RowSource(row, buffer);
    return buffer;
}

int ResultTable::ColumnIndex(std::string_view key) const {
    for (size_t c = 0; c < Columns.size(); ++c)
        if (Columns[c].Key == key) return static_cast<int>(c);
    return -1;
}

TableColumn MakeColumn(std::string key, ColumnKind kind, std::string header, int decimals) {
    TableColumn column;
    column.Key = std::move(key);
    column.Kind = kind;
    column.Header = std::move(header);
    column.Decimals = decimals;
    return column;
}

TableColumn SizedColumn(std::string key, ColumnKind kind, std::string header, int decimals,
                        int gridWidth, int printWidth, std::string reportHeader, int reportWidth) {
    TableColumn column = MakeColumn(std::move(key), kind, std::move(header), decimals);
    column.GridWidth = gridWidth;
    column.PrintWidth = printWidth;
    column.ReportHeader = std::move(reportHeader);
    column.ReportWidth = reportWidth;
    return column;
}

TableColumn DataColumn(std::string key, ColumnKind kind) {
    TableColumn column = MakeColumn(std::move(key), kind, "", 3);
    column.InGrid = false;
    return column;
}

ResultTable TitledTable(std::string key, std::string title) {
    ResultTable table;
    table.Key = std::move(key);
    table.Title = std::move(title);
    return table;
}

}  // namespace nilara
