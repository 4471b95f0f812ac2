// The Rasch results as tables: the summary, the items, the score-to-measure
// table and the subjects in the raw data's order, for the window, the
// report and CSV.
#pragma once

#include <vector>

#include "core/Rasch.h"
#include "core/ResultTable.h"

namespace nilara {

class ScoreColumns;

// The subjects' table reads `result` and `rows` whenever a row is asked
// for: the tables must not outlive them.
std::vector<ResultTable> BuildRaschTables(const RaschResult& result, const ScoreColumns& rows,
                                          const RaschOptions& options);

// The flags of an item as a table cell.
FlagList RaschFlagList(unsigned flags);

// Positions in `rows` in the raw data's order (UrutanAwal ascending).
std::vector<size_t> RawOrder(const ScoreColumns& rows);

}  // namespace nilara
