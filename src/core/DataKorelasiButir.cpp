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

}  // namespace

void TDataKorelasiButir::Calculate(const TDataSkor& scores) {
    const int items = std::max(scores.JumButir, 0);
    const auto& rows = scores.List().Entries();

    // One pass: the Y sums are the same for every item; per item only the
    // count of right answers (sum X = sum X^2) and the sum of Y over them.
    // Every term is a whole number, so the sums are exact in any order.
    double sumY = 0, sumY2 = 0;
    std::vector<std::uint32_t> sumX(items, 0);
    std::vector<double> sumXY(items, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        PrefetchRowsAhead(rows, i);
        const TItemSkor& row = *rows[i];
        const double y = row.SkorAkhir;
        sumY += y;
        sumY2 += y * y;
        const std::string& marks = row.SkorButir;
        if (marks.size() >= static_cast<size_t>(items)) {
            AddRightAnswers(marks.data(), items, y, sumX.data(), sumXY.data());
        } else {
            for (int k = 0; k < items; ++k) {
                if (IsRight(marks, k)) {
                    sumX[k] += 1;
                    sumXY[k] += y;
                }
            }
        }
    }
    const long double n = static_cast<long double>(rows.size());
    const SignificanceRow& critical = SignificanceRowFor(static_cast<long long>(rows.size()));
    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TitemKorelasiButir>();
        row->ItemNumber = k + 1;
        row->Correlation = PearsonFromSums(n, sumX[k], sumX[k], sumY, sumY2, sumXY[k]);
        row->Significance = SignificanceOf(row->Correlation, critical);
        items_.Add(std::move(row));
    }
}

}  // namespace nilara
