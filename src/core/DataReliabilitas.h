// Odd-even split-half reliability: per subject the right answers on the
// odd and on the even items, their correlation over all subjects, stepped up
// with Spearman-Brown (2r / (1 + r)).
#pragma once

#include <string>

#include "core/ResultRow.h"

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

class TDataReliabilitas : public TAnalysisData<TItemReliabilitas> {
  public:
    TDataReliabilitas();

    double CorrelationXY = 0;  // NaN when it cannot be computed
    double Reliability = 0;    // NaN when it cannot be computed

    void Reset() override;
    // Appends one row per subject (it does not empty the list first).
    void Calculate(const TDataSkor& scores);
};

}  // namespace nilara
