// Result tables for other programs: CSV sections and JSON members. Numbers
// in shortest round-trip form with "." as separator, letters as they are,
// flags as their codes. CSV: a line "[key]", the column keys, the rows, a
// blank line between tables; an absent value is an empty field. JSON: a list
// of objects, or one object for a record; an absent value is null.
#pragma once

#include <string>

#include "core/ResultTable.h"

namespace nilara {

class JsonWriter;

// Appends the table's section to `out` (after a blank line when `out` holds
// one already).
void AppendTableCsv(const ResultTable& table, std::string& out);

// Writes the member `table.Key` into the object open in `j`.
void WriteTableJson(JsonWriter& j, const ResultTable& table);

// Writes the table's value alone (the list of rows, or a record's object),
// for a member named by the caller.
void WriteTableJsonValue(JsonWriter& j, const ResultTable& table);

}  // namespace nilara
