#include "core/ResultTable.h"

namespace nilara {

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
