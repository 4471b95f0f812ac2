// A subject's answer sheet as their own paket numbers it: for each position
// of the paket, the letter the subject marked in the paket's letters, the
// master item it holds, the right letters as the paket prints them and how
// the answer was scored. What a teacher compares with the printed paket.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ItemRules.h"
#include "core/ResultTable.h"

namespace nilara {

class TDataMentah;
class TDataSkor;
class TPaketSoal;

struct PaketSheetLine {
    int Position = 0;   // 1-based, on the subject's paket
    int Item = 0;       // 1-based master item
    char Answer = '#';  // in the paket's letters; '*' a blank, '#' an empty cell
    std::string Keys;   // the right letters in the paket's letters, upper case
    char Score = 0;     // the item score ("1", "-", "*", "x"); 0 when not scored
    ItemStatus Status = ItemStatus::Key;
};

// The index of every subject's scoring row (by its place in the raw
// answers), or none when the scores are not those of these answers.
std::vector<int> ScoreRowsOf(const TDataSkor& scores, const TDataMentah& raw);

// The sheet of the raw answers' subject `subject`; `itemScores` its item
// scores (empty: not scored). Throws CalculationError when the pakets do
// not fit the answers.
std::vector<PaketSheetLine> PaketSheet(const TPaketSoal& forms, const TDataMentah& raw, int subject,
                                       std::string_view itemScores);

// An answer as the sheet shows it: the letter in upper case, "-" a blank.
char SheetLetter(char answer);

// Every subject with their paket, their answers in its numbering (one letter
// a position, SheetLetter) and their number right (absent without scores).
ResultTable PaketSubjectsTable(const TPaketSoal& forms, const TDataMentah& raw,
                               const TDataSkor& scores);
// One subject's sheet, a line a position.
ResultTable PaketSheetTable(const std::vector<PaketSheetLine>& sheet);

}  // namespace nilara
