// The sub-scores per KD as the two KD windows show them: one result shared
// by both, computed again from the project's map and KKM each time one of
// them is shown.
#pragma once

#include <memory>
#include <vector>

#include "core/KdScores.h"

namespace nilara {

class AnalysisRunner;
class TGlobal;

class KdBoard {
  public:
    KdBoard(AnalysisRunner& runner, const TGlobal& global) : runner_(runner), global_(global) {}

    // Scores brought up to date first; errors propagate and leave the last
    // result as it was.
    void Refresh();
    // Null before the first Refresh.
    const KdResult* Result() const { return result_.get(); }
    // The same, for a view that keeps what it shows while a later Refresh
    // replaces the board's result.
    const std::shared_ptr<const KdResult>& Shared() const { return result_; }
    // kKdTable and kKetuntasanTable of the result, the KKM written with the
    // user's separator; empty before the first Refresh.
    const std::vector<ResultTable>& Tables() const { return tables_; }

  private:
    AnalysisRunner& runner_;
    const TGlobal& global_;
    // On the heap: the subjects' table reads its rows from it.
    std::shared_ptr<const KdResult> result_;
    std::vector<ResultTable> tables_;
};

}  // namespace nilara
