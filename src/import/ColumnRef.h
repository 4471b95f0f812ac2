// Spreadsheet column names: "A" is column 0, "Z" 25, "AA" 26.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nilara {

std::string ColumnName(size_t column);

// The column of letters in either case ("c", "AB"), or nothing for text that
// is not a column name (or one past "XFD").
std::optional<size_t> ColumnOfLetters(std::string_view letters);

// A column given by the user: letters, or a 1-based number.
std::optional<size_t> ParseColumn(std::string_view text);

// The column of a cell reference ("B12" gives 1), or nothing.
std::optional<size_t> ColumnOfReference(std::string_view reference);

}  // namespace nilara
