#include "core/DataKorelasiButir.h"

#include <bit>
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

void TDataKorelasiButir::Calculate(const TDataSkor& scores) {
    const int items = std::max(scores.JumButir, 0);
    const auto& rows = scores.List().Entries();

    // One pass: the Y sums are the same for every item; per item only the
    // count of right answers (sum X = sum X^2) and the sum of Y over them.
    // Every term is a whole number, so the double sums are exact in any order.
    // Without branches (right and wrong answers follow no pattern): a wrong
    // answer adds +0 to both sums, which leaves them exactly as they were, and
    // y is masked rather than multiplied so an infinite score stays out too.
    double sumY = 0, sumY2 = 0;
    std::vector<double> sumX(items, 0), sumXY(items, 0);
    double* x = sumX.data();
    double* xy = sumXY.data();
    for (size_t i = 0; i < rows.size(); ++i) {
        PrefetchRowsAhead(rows, i);
        const TItemSkor& row = *rows[i];
        const double y = row.SkorAkhir;
        sumY += y;
        sumY2 += y * y;
        const std::string& marks = row.SkorButir;
        if (marks.size() >= static_cast<size_t>(items)) {
            const char* m = marks.data();
            const auto yBits = std::bit_cast<std::uint64_t>(y);
            for (int k = 0; k < items; ++k) {
                const auto right = static_cast<std::uint64_t>(m[k] == '1');
                x[k] += static_cast<double>(right);
                xy[k] += std::bit_cast<double>(yBits & (0 - right));
            }
        } else {
            for (int k = 0; k < items; ++k) {
                if (IsRight(marks, k)) {
                    x[k] += 1;
                    xy[k] += y;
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
