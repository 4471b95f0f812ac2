// Odd-even split-half reliability: per subject the right answers on the
// odd and on the even items, their correlation over all subjects, stepped up
// with Spearman-Brown (2r / (1 + r)).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ResultRow.h"
#include "core/TextColumn.h"

namespace nilara {

class TDataSkor;

class TItemReliabilitas : public TResultRow {
  public:
    std::string SubjectName;
    double OddScore = 0;
    double EvenScore = 0;
    double TotalScore = 0;
    double OddSquared = 0;
    double EvenSquared = 0;
    double OddTimesEven = 0;

    void SetScores(double odd, double even);
};

// One row per subject, kept packed: the two halves as counts and every name
// in one text buffer. A row object per subject cost more, at a million
// subjects, than the sums themselves; Items builds the row when asked.
class TDataReliabilitas : public TData, public ResultGeneration {
  public:
    TDataReliabilitas();

    bool NeedsRecalc = false;
    double CorrelationXY = 0;  // NaN when it cannot be computed
    double Reliability = 0;    // NaN when it cannot be computed
    // The rows as the result table the window and its report read: made by
    // the analysis workflow after each computation, without rows after a
    // reset.
    ResultTable Table;

    void Reset() override;
    // Appends one row per subject (it does not empty the list first).
    void Calculate(const TDataSkor& scores);
    // Takes over the results computed into `fresh` (TAnalysisData's
    // TakeResults).
    void TakeResults(TDataReliabilitas& fresh);

    int Count() const { return static_cast<int>(halves_.size()); }
    TItemReliabilitas Items(long long index) const;

  private:
    struct Halves {
        int odd = 0;
        int even = 0;
    };
    std::vector<Halves> halves_;
    // The names of the rows from `first` on are the score list's of the
    // computation, shared with it (no copy of a million names).
    struct Names {
        std::shared_ptr<const TextColumn> names;
        size_t first = 0;
    };
    std::vector<Names> names_;
};

}  // namespace nilara
