// Delimited text (CSV and its cousins) into cells: fields separated by one
// delimiter, records ended by CR LF or LF, fields quoted as RFC 4180 says
// ("" for a quote inside a quoted field; a quoted field may span lines).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "import/CellGrid.h"

namespace nilara {

// The delimiter among ',' ';' tab and '|' that splits the first records into
// the most consistent number of fields (more than one); ',' when none does.
char DetectDelimiter(std::string_view text);

// Reads UTF-8 text piece by piece, so that a large file need not be held
// whole: a record cut by the end of a piece waits for the next one.
class DelimitedParser {
  public:
    DelimitedParser(char delimiter, GridLimits limits = {})
        : delimiter_(delimiter), maxRecord_(limits.MaxRowBytes), grid_(limits) {
        for (char c : {delimiter, '\n', '\r'}) fieldEnds_[static_cast<unsigned char>(c)] = true;
    }

    void Feed(std::string_view piece);
    // Throws ImportError for a quote that is never closed (naming the line it
    // opened on) and, as cells come, for a sheet beyond the limits.
    CellGrid Finish();

  private:
    // Parses the record at the start of `text`; the bytes it took, or 0
    // when it is not complete and `last` is false.
    size_t Record(std::string_view text, bool last);

    char delimiter_;
    size_t maxRecord_;
    std::array<bool, 256> fieldEnds_{};  // the bytes that end an unquoted field
    CellGridBuilder grid_;
    std::string carry_;  // the start of a record cut by the end of a piece
    std::vector<std::string_view> fields_;
    std::deque<std::string> quoted_;  // the text of quoted fields (stable addresses)
    bool nul_ = false;                // the text holds NUL bytes: cell by cell
    long long line_ = 1;
    long long openQuote_ = 0;  // the line of a quote the cut record left open, or 0
};

// The whole text at once. `delimiter` 0: detect.
CellGrid ReadDelimited(std::string_view text, char delimiter = 0, GridLimits limits = {});

}  // namespace nilara
