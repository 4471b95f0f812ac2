// One text grid as CSV, the cells exactly as the window shows them. UTF-8
// with a byte order mark, so that a spreadsheet does not guess a code page;
// ';' between the fields where the decimal separator is ',' (as spreadsheets
// set to such a locale expect), ',' otherwise; CRLF line ends.
#pragma once

#include <string>

namespace nilara {

class TextGrid;

// The delimiter that goes with a decimal separator.
char CsvDelimiter(char decimalSeparator);

std::string CsvText(const TextGrid& grid, char decimalSeparator);

// Writes CsvText to `path` through a temporary file renamed over it, so a
// failure leaves no partial file; throws NilaraError with the program's
// messages.
void SaveCsv(const TextGrid& grid, char decimalSeparator, const std::string& path);

}  // namespace nilara
