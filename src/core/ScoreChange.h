// What a change of an item's rule did to each subject: the total before and
// after, side by side, for the teacher to check (and print) right after
// voiding an item, giving it several keys or undoing that.
#pragma once

#include <string>
#include <vector>

#include "core/ResultTable.h"

namespace nilara {

class TDataSkor;

// Each subject's name and total, in raw-data order, taken before a change.
struct ScoreBefore {
    std::vector<std::string> Names;
    std::vector<double> Totals;
};
ScoreBefore TakeScores(const TDataSkor& scores);

struct ScoreChangeRow {
    std::string Nama;
    double Lama = 0;
    double Baru = 0;
};

// One row per subject in raw-data order: the total of `before` and that of
// `after` (in whatever order its list is).
std::vector<ScoreChangeRow> CompareScores(const ScoreBefore& before, const TDataSkor& after);

// The rows as a table: Nama, Skor Lama, Skor Baru, Selisih; `title` names
// the change ("Butir 7 dianulir: semua peserta dianggap benar").
ResultTable ScoreChangeTable(const std::vector<ScoreChangeRow>& rows, const std::string& title);

}  // namespace nilara
