// Where the parts of an answer sheet are: what the layout finder reports and
// the wizard highlights. Rows and columns are 0-based positions in the cell
// grid (row r is the sheet's row r + 1).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "import/ImportOptions.h"

namespace nilara {

struct ImportLayout {
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The preset whose layout this is; Recognised when the automatic one
    // told a known export by its column names and handed over to it.
    Preset Kind = Preset::Sheet;
    bool Recognised = false;

    size_t HeaderRow = kNone;
    // The first row that may hold a subject (after the header and titles).
    size_t FirstDataRow = 0;
    std::vector<size_t> NameColumns;  // joined with a space
    std::vector<size_t> ItemColumns;  // in item order
    // The key: a row of the sheet, or (zipgrade, moodle) one column per item
    // read from the subjects' rows; neither when the key comes from outside.
    size_t KeyRow = kNone;
    std::vector<size_t> KeyColumns;
    // The column of each row's paket, and every key row (one per paket),
    // when the test was given as several forms.
    size_t FormColumn = kNone;
    std::vector<size_t> KeyRows;
    // Answers are option texts lettered per item (forms, moodle).
    bool TextAnswers = false;
    // Rows that hold no subject although not empty (an average row).
    std::vector<size_t> SkippedRows;
    // A fixed-width file: columns are named by character position, the
    // first answer column being at this 1-based position.
    int FirstAnswerPosition = 0;
    int NamePosition = 0;
};

}  // namespace nilara
