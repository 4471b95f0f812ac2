// Item-total correlation: per item, Pearson's correlation of the 0/1 item
// score with the raw score (the item included), and its one-sided
// significance from a fixed table of critical values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResultRow.h"

namespace nilara {

class TDataSkor;

struct SignificanceRow {
    int Df;
    double R01;
    double R05;
};

inline constexpr std::array<SignificanceRow, 14> kSignificanceTable{{
    {10, 0.708, 0.576},
    {15, 0.606, 0.482},
    {20, 0.549, 0.423},
    {25, 0.496, 0.381},
    {30, 0.449, 0.349},
    {40, 0.393, 0.304},
    {50, 0.354, 0.273},
    {60, 0.325, 0.250},
    {70, 0.302, 0.233},
    {80, 0.283, 0.217},
    {90, 0.267, 0.205},
    {100, 0.254, 0.195},
    {125, 0.228, 0.174},
    {150, 0.208, 0.159},
}};

class TitemKorelasiButir : public TResultRow {
  public:
    int ItemNumber = 0;
    double Correlation = 0;  // NaN when it cannot be computed
    std::string Significance;
};

class TDataKorelasiButir : public TAnalysisData<TitemKorelasiButir> {
  public:
    const std::array<SignificanceRow, 14>& SignificanceTable = kSignificanceTable;

    // Appends one row per item; it neither empties the list nor clears
    // NeedsRecalc.
    void Calculate(const TDataSkor& scores);
};

// The table row for N subjects: the first whose Df >= N - 2, else the last.
const SignificanceRow& SignificanceRowFor(long long subjects);
// "Sangat Signifikan", "Signifikan", "-" or "NAN".
const char* SignificanceOf(double correlation, const SignificanceRow& row);

// One pass over the score list: the sums of the raw scores Y and of their
// squares, and per item the count of right answers (sum X = sum X^2 for a 0/1
// item score) and the sum of Y over them. Every term is a whole number for
// scored data, so the sums are exact in any order.
struct RightAnswerSums {
    double SumY = 0;
    double SumY2 = 0;
    std::vector<std::uint32_t> Right;
    std::vector<double> SumYRight;
};
RightAnswerSums SumRightAnswers(const TDataSkor& scores);

// Pearson's r from the five sums, NaN when a variance is zero: each factor of
// the denominator in extended precision, their product rounded to a double.
double PearsonFromSums(long double n, long double sumX, long double sumX2, long double sumY,
                       long double sumY2, long double sumXY);

}  // namespace nilara
