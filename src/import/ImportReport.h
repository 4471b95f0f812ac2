// What an import did, for the wizard and nilara-cli to show.
#pragma once

#include <string>
#include <vector>

#include "import/ImportLayout.h"

namespace nilara {

// A cell that was not taken as it stood.
struct ProblemCell {
    long long Row = 0;   // 1-based row of the sheet (line of a text file)
    std::string Column;  // "D", or a character position of a fixed-width file
    std::string Text;
    std::string What;
};

struct ImportReport {
    static constexpr size_t kMaxProblems = 1000;

    int Subjects = 0;
    int Items = 0;
    int Options = 0;
    std::string KeySource;
    long long Blanks = 0;
    long long Multiples = 0;
    long long Invalids = 0;
    long long SkippedEmptyRows = 0;
    // The first kMaxProblems problem cells (the counts above hold them all).
    std::vector<ProblemCell> Problems;
    // Text answers: each item's option texts, for a, b, c ...
    std::vector<std::vector<std::string>> Texts;
    ImportLayout Layout;
};

// The summary nilara-cli prints, in Indonesian, one fact a line.
std::string SummaryText(const ImportReport& report);

// The letter-to-text tables as CSV: item, letter, text (a header first).
std::string MappingCsv(const ImportReport& report);

// A column's name in messages: letters, or a fixed-width file's position.
std::string ColumnLabel(const ImportLayout& layout, size_t column);

}  // namespace nilara
