// The tables of one row per subject: the score list, the weighted scores,
// the split halves of the reliability and the upper and lower groups. Each
// makes its rows when they are read, from the results it was made from, so
// that a million subjects cost no copy of their figures; a table made from
// a list keeps the list's order of that moment.
#pragma once

#include "core/ResultTable.h"

namespace nilara {

class TDataReliabilitas;
class TDataSkor;

// Every subject's raw score and one mark per item ("1", "-", "*").
ResultTable ScoreTable(const TDataSkor& scores);
// Every subject's right, wrong and blank answers, raw and weighted score.
ResultTable WeightedScoreTable(const TDataSkor& scores);
// Every subject's score on the odd and the even items and in total.
ResultTable SplitHalfTable(const TDataReliabilitas& halves);
// The `count` subjects from position `first` of the score list, then a row
// of the right answers per item among them.
ResultTable GroupTable(const TDataSkor& scores, int first, int count, bool upper);

}  // namespace nilara
