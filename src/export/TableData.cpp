/*
 * Renders a ResultTable as a CSV section or as a JSON value. CsvField and JsonValue each render
 * one CellValue alternative. AppendTableCsv writes a bracketed key line, the keys of the columns
 * that are not JsonOnly, and the rows. WriteTableJsonValue first gets a column order from
 * JsonOrder, then writes each row through JsonRow, which groups list columns and pairs. Rows come
 * from table.Row into one reused buffer.
 */
#include "export/TableData.h"

#include "core/NumberText.h"
#include "export/JsonWriter.h"

namespace nilara {

namespace {

// A string is quoted only when it holds a comma, a quote or a line break, its quotes doubled: he
// said "hi" becomes "he said ""hi""". Counts or flags become codes separated by spaces, and any
// other alternative yields an empty field.
std::string CsvField(const CellValue& value) {
    if (const auto* i = std::get_if<long long>(&value)) return FormatInt(*i);
    if (const auto* d = std::get_if<double>(&value)) return FormatShortest(*d);
    if (const auto* c = std::get_if<char>(&value)) return std::string(1, *c);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&value)) {
        if (s->find_first_of(",\"\r\n") == std::string::npos) return *s;
        std::string quoted = "\"";
        for (char ch : *s) quoted.append(ch == '"' ? 2 : 1, ch);
        return quoted + '"';
    }
    std::string codes;
    if (const auto* counts = std::get_if<CountList>(&value)) {
        for (long long count : *counts) {
            if (!codes.empty()) codes += ' ';
            codes += FormatInt(count);
        }
        return codes;
    }
    if (const auto* flags = std::get_if<FlagList>(&value))
        for (const FlagEntry& flag : *flags) {
            if (!codes.empty()) codes += ' ';
            codes.append(flag.code);
        }
    return codes;
}

// A char becomes a one-letter string, flags an array of their codes, counts an array of integers,
// and an alternative matched by none of these is written as null.
void JsonValue(JsonWriter& j, const CellValue& value) {
    if (const auto* i = std::get_if<long long>(&value))
        j.Integer(*i);
    else if (const auto* d = std::get_if<double>(&value))
        j.Number(*d);
    else if (const auto* c = std::get_if<char>(&value))
        j.String(std::string_view(c, 1));
    else if (const auto* b = std::get_if<bool>(&value))
        j.Bool(*b);
    else if (const auto* s = std::get_if<std::string>(&value))
        j.String(*s);
    else if (const auto* flags = std::get_if<FlagList>(&value)) {
        j.BeginArray();
        for (const FlagEntry& flag : *flags) j.String(flag.code);
        j.EndArray();
    } else if (const auto* counts = std::get_if<CountList>(&value)) {
        j.BeginArray();
        for (long long count : *counts) j.Integer(count);
        j.EndArray();
    } else {
        j.Null();
    }
}

// The first column of the table with this JsonArray.
size_t FirstOfArray(const ResultTable& table, const std::string& array) {
    // Precondition: some column carries `array`. The scan starts at column 0, so the result is the
    // lowest such index.
    size_t c = 0;
    while (table.Columns[c].JsonArray != array) ++c;
    return c;
}

// The columns in JSON's order: a column with JsonAfter moves behind its
// anchor; the second of a pair goes with the first; a list stands for all
// its columns.
std::vector<size_t> JsonOrder(const ResultTable& table) {
    std::vector<size_t> order;
    for (size_t c = 0; c < table.Columns.size(); ++c) {
        const TableColumn& column = table.Columns[c];
        // A pair's second column is written together with its first in JsonRow, and a JsonAfter
        // column is pushed behind its anchor below.
        if (column.PairSecond || !column.JsonAfter.empty()) continue;
        // Only the first column of a list enters the order: columns 3, 4 and 5 that share one
        // JsonArray give the single entry 3.
        if (!column.JsonArray.empty() && FirstOfArray(table, column.JsonArray) != c) continue;
        order.push_back(c);
        for (size_t m = 0; m < table.Columns.size(); ++m)
            if (table.Columns[m].JsonAfter == column.Key) order.push_back(m);
    }
    return order;
}

void JsonRow(JsonWriter& j, const ResultTable& table, const std::vector<size_t>& order,
             const std::vector<CellValue>& cells) {
    j.BeginObject();
    for (size_t c : order) {
        const TableColumn& column = table.Columns[c];
        // The list's first column writes one member, named by JsonArray, holding the values of all
        // its columns from here on, in column order.
        if (!column.JsonArray.empty()) {
            j.Key(column.JsonArray);
            j.BeginArray();
            for (size_t m = c; m < table.Columns.size(); ++m)
                if (table.Columns[m].JsonArray == column.JsonArray) JsonValue(j, cells[m]);
            j.EndArray();
            continue;
        }
        if (column.PairKey.empty()) {
            j.Key(column.Key);
            const auto* letters = std::get_if<std::string>(&cells[c]);
            // With JsonLetterList a string cell becomes an array of one-byte strings, so "ABD"
            // gives ["A","B","D"]. Any other value goes through JsonValue.
            if (column.JsonLetterList && letters) {
                j.BeginArray();
                for (size_t i = 0; i < letters->size(); ++i)
                    j.String(std::string_view(*letters).substr(i, 1));
                j.EndArray();
            } else {
                JsonValue(j, cells[c]);
            }
            continue;
        }
        // A pair is one member, PairKey, holding [first, second] from columns c and c+1, or null
        // when PairComplete rejects the pair.
        j.Key(column.PairKey);
        if (!PairComplete(cells, c)) {
            j.Null();
            continue;
        }
        j.BeginArray();
        JsonValue(j, cells[c]);
        JsonValue(j, cells[c + 1]);
        j.EndArray();
    }
    j.EndObject();
}

}  // namespace

void AppendTableCsv(const ResultTable& table, std::string& out) {
    // The previous section already ends in '\n', so one more gives the blank line between tables.
    if (!out.empty()) out += '\n';
    out.append("[").append(table.Key).append("]\n");
    bool first = true;
    for (const TableColumn& column : table.Columns) {
        // JsonOnly columns are left out of the header here and out of every row below, which keeps
        // fields under their keys.
        if (column.JsonOnly) continue;
        if (!first) out += ',';
        first = false;
        out += column.Key;
    }
    out += '\n';
    std::vector<CellValue> buffer;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::vector<CellValue>& cells = table.Row(r, buffer);
        first = true;
        for (size_t c = 0; c < cells.size(); ++c) {
            if (table.Columns[c].JsonOnly) continue;
            if (!first) out += ',';
            first = false;
            out += CsvField(cells[c]);
        }
        out += '\n';
    }
}

void WriteTableJson(JsonWriter& j, const ResultTable& table) {
    j.Key(table.Key);
    WriteTableJsonValue(j, table);
}

void WriteTableJsonValue(JsonWriter& j, const ResultTable& table) {
    const std::vector<size_t> order = JsonOrder(table);
    // A record is a single object built from row 0, or null when the table has no rows.
    if (table.Record) {
        std::vector<CellValue> buffer;
        if (table.RowCount() == 0)
            j.Null();
        else
            JsonRow(j, table, order, table.Row(0, buffer));
        return;
    }
    j.BeginArray();
    std::vector<CellValue> buffer;
    for (size_t r = 0; r < table.RowCount(); ++r) JsonRow(j, table, order, table.Row(r, buffer));
    j.EndArray();
}

}  // namespace nilara
