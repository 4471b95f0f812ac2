#include "report/TableReport.h"

#include "core/NumberText.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {

namespace {

std::string Right(std::string text, int width) {
    const int length = static_cast<int>(CharCount(text));
    if (length < width) text.insert(0, width - length, ' ');
    return text;
}

std::string Left(std::string text, int width) {
    const int length = static_cast<int>(CharCount(text));
    if (length < width) text.append(width - length, ' ');
    return text;
}

std::string Text(const TableColumn& column, const CellValue& value, char separator) {
    const int decimals = column.ReportDecimals == -2 ? column.Decimals : column.ReportDecimals;
    return CellText(value, {decimals, 0, false, true, "-"}, separator);
}

// A cell with what its column adds: the second of a pair, a mark.
std::string CellText(const ResultTable& table, const std::vector<CellValue>& cells, size_t col,
                     char separator) {
    const TableColumn& column = table.Columns[col];
    std::string text = Text(column, cells[col], separator);
    if (!column.PairKey.empty() && col + 1 < cells.size()) {
        if (!PairComplete(cells, col)) return "-";
        text += column.ReportJoin + Text(table.Columns[col + 1], cells[col + 1], separator);
    }
    if (!column.MarkKey.empty()) {
        if (table.Marked(cells, column.MarkKey)) text += column.ReportMark;
        text = Left(std::move(text), column.ReportPad);
    }
    return text;
}

bool InReport(const TableColumn& column) {
    return column.ReportWidth != 0 && !column.PairSecond;
}

}  // namespace

void AddTableReport(const ResultTable& table, char separator, ReportText& out) {
    out.Add(table.Title);
    std::vector<CellValue> buffer;
    if (table.Record) {
        for (size_t c = 0; c < table.Columns.size(); ++c) {
            const TableColumn& column = table.Columns[c];
            if (!InReport(column)) continue;
            const std::string value = table.RowCount() == 0
                                          ? std::string("-")
                                          : CellText(table, table.Row(0, buffer), c, separator);
            out.Add(Left("  " + column.ReportHeader, column.ReportWidth) + ": " + value);
        }
        return;
    }
    std::string header;
    for (const TableColumn& column : table.Columns) {
        if (!InReport(column)) continue;
        if (column.ReportWidth < 0)
            header.append("  ").append(column.ReportHeader);
        else
            header += Right(column.ReportHeader, column.ReportWidth);
    }
    out.Add(header);
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::vector<CellValue>& cells = table.Row(r, buffer);
        std::string line;
        for (size_t c = 0; c < table.Columns.size(); ++c) {
            const TableColumn& column = table.Columns[c];
            if (!InReport(column)) continue;
            const std::string text = CellText(table, cells, c, separator);
            if (column.ReportWidth >= 0)
                line += Right(text, column.ReportWidth);
            else if (!text.empty())
                line.append("  ").append(text);
        }
        out.Add(line);
    }
}

}  // namespace nilara
