#include "core/DataKorelasiButir.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/DataSkor.h"
#include "core/Messages.h"

namespace nilara {

const SignificanceRow& SignificanceRowFor(long long subjects) {
    const long long df = subjects - 2;
    for (const auto& row : kSignificanceTable)
        if (row.Df >= df) return row;
    return kSignificanceTable.back();
}

const char* SignificanceOf(double r, const SignificanceRow& row) {
    if (std::isnan(r)) return msg::kNan;
    if (r >= row.R01) return msg::kSangatSignifikan;
    if (r >= row.R05) return msg::kSignifikan;
    return msg::kTidakSignifikan;
}

double PearsonFromSums(long double n, long double sumX, long double sumX2, long double sumY,
                       long double sumY2, long double sumXY) {
    const long double varX = n * sumX2 - sumX * sumX;
    const long double varY = n * sumY2 - sumY * sumY;
    const double p = static_cast<double>(varX * varY);
    if (!(p > 0)) return std::numeric_limits<double>::quiet_NaN();
    const long double numerator = n * sumXY - sumX * sumY;
    return static_cast<double>(numerator / std::sqrt(static_cast<long double>(p)));
}

namespace {

// One subject's share of the sums: count[k] += 1 and sumXY[k] += y where
// marks[k] is "1". Without branches, as right and wrong answers follow no
// pattern: a wrong answer adds +0, which leaves a sum exactly as it was (and
// an infinite y is selected away, not multiplied by 0). The pointers do not
// overlap, which lets the compiler vectorise the loop.
void AddRightAnswers(const char* __restrict marks, int items, double y,
                     std::uint32_t* __restrict count, double* __restrict sumXY) {
    for (int k = 0; k < items; ++k) {
        const bool right = marks[k] == '1';
        count[k] += right;
        sumXY[k] += right ? y : 0.0;
    }
}

// The sums row by row, in list order: right for any score.
RightAnswerSums SumInOrder(const TDataSkor& scores) {
    const int items = std::max(scores.JumButir, 0);
    const TextColumn& rows = scores.List().Marks();
    const ColumnVector<double>& totals = scores.List().SkorAkhir();
    RightAnswerSums sums;
    sums.Right.assign(items, 0);
    sums.SumYRight.assign(items, 0);
    for (size_t i = 0; i < rows.Count(); ++i) {
        const double y = totals[i];
        sums.SumY += y;
        sums.SumY2 += y * y;
        const std::string_view marks = rows[i];
        if (marks.size() >= static_cast<size_t>(items)) {
            AddRightAnswers(marks.data(), items, y, sums.Right.data(), sums.SumYRight.data());
        } else {
            for (int k = 0; k < items; ++k) {
                if (IsRight(marks, k)) {
                    sums.Right[k] += 1;
                    sums.SumYRight[k] += y;
                }
            }
        }
    }
    return sums;
}

}  // namespace

RightAnswerSums SumRightAnswers(const TDataSkor& scores) {
    // When every score is a whole number and the scores' magnitudes add up to
    // less than 2^53, every partial sum of Y over the right answers is a
    // whole number a double holds exactly, in any order. Then the rows of a
    // run of equal scores (the score order makes long runs) are counted per
    // item in byte counters and each run adds count * Y once. A score that
    // breaks the rule sends the whole job back to the sums in order.
    constexpr double kExactBelow = 9007199254740992.0;  // 2^53
    const int items = std::max(scores.JumButir, 0);
    const TextColumn& rows = scores.List().Marks();
    const ColumnVector<double>& totals = scores.List().SkorAkhir();
    RightAnswerSums sums;
    sums.Right.assign(items, 0);
    sums.SumYRight.assign(items, 0);
    std::vector<long long> sumYRight(items, 0);
    RightAnswerBlock block(items);
    long long runY = 0;
    auto handOn = [&](size_t k, unsigned count) {
        sums.Right[k] += count;
        sumYRight[k] += static_cast<long long>(count) * runY;
    };
    double magnitude = 0;
    for (size_t i = 0; i < rows.Count(); ++i) {
        const double y = totals[i];
        magnitude += std::fabs(y);
        if (!(magnitude < kExactBelow) || y != std::trunc(y)) return SumInOrder(scores);
        sums.SumY += y;
        sums.SumY2 += y * y;
        const auto wholeY = static_cast<long long>(y);
        if (wholeY != runY || block.Full()) {
            block.Flush(handOn);
            runY = wholeY;
        }
        block.Add(rows[i]);
    }
    block.Flush(handOn);
    for (int k = 0; k < items; ++k) sums.SumYRight[k] = static_cast<double>(sumYRight[k]);
    return sums;
}

void TDataKorelasiButir::Calculate(const TDataSkor& scores) {
    Changed();
    const int items = std::max(scores.JumButir, 0);
    const size_t subjects = static_cast<size_t>(scores.Count());
    // The Y sums are the same for every item; per item only the count of
    // right answers and the sum of Y over them.
    const RightAnswerSums sums = SumRightAnswers(scores);
    const long double n = static_cast<long double>(subjects);
    const SignificanceRow& critical = SignificanceRowFor(static_cast<long long>(subjects));
    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TitemKorelasiButir>();
        row->ItemNumber = k + 1;
        row->Correlation = PearsonFromSums(n, sums.Right[k], sums.Right[k], sums.SumY, sums.SumY2,
                                           sums.SumYRight[k]);
        if (scores.Counting.Voided(static_cast<size_t>(k))) {
            // Constant or not scored: there is nothing to correlate.
            row->Correlation = std::numeric_limits<double>::quiet_NaN();
            row->Significance = msg::kDianulir;
        } else {
            row->Significance = SignificanceOf(row->Correlation, critical);
        }
        items_.Add(std::move(row));
    }
}

}  // namespace nilara
