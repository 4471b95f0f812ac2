#include "core/DataReliabilitas.h"

#include <cmath>
#include <limits>

#include "core/DataKorelasiButir.h"
#include "core/DataSkor.h"

namespace nilara {

void TItemReliabilitas::SetScores(double odd, double even) {
    OddScore = odd;
    EvenScore = even;
    TotalScore = odd + even;
    OddSquared = odd * odd;
    EvenSquared = even * even;
    OddTimesEven = odd * even;
}

TDataReliabilitas::TDataReliabilitas() {
    OrderNumber = 2;
    Reset();
}

void TDataReliabilitas::Reset() {
    TAnalysisData::Reset();
    CorrelationXY = 0;
    Reliability = 0;
}

void TDataReliabilitas::Calculate(const TDataSkor& scores) {
    const int items = std::max(scores.JumButir, 0);
    double sumA = 0, sumB = 0, sumA2 = 0, sumB2 = 0, sumAB = 0;
    const auto& rows = scores.List().Entries();
    items_.Reserve(items_.Count() + rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        PrefetchRowsAhead(rows, i);
        const TItemSkor* subject = rows[i].get();
        const std::string& marks = subject->SkorButir;
        int odd = 0, even = 0;
        // Item k (1-based) is odd when its 0-based position is even.
        if (marks.size() >= static_cast<size_t>(items)) {
            const char* m = marks.data();
            int k = 0;
            for (; k + 1 < items; k += 2) {
                odd += m[k] == '1';
                even += m[k + 1] == '1';
            }
            if (k < items) odd += m[k] == '1';
        } else {
            for (int k = 0; k < items; ++k)
                if (IsRight(marks, k)) ++((k % 2 == 0) ? odd : even);
        }
        auto row = std::make_unique<TItemReliabilitas>();
        row->SetScores(odd, even);
        row->SubjectName = subject->Nama;
        sumA += row->OddScore;
        sumB += row->EvenScore;
        sumA2 += row->OddSquared;
        sumB2 += row->EvenSquared;
        sumAB += row->OddTimesEven;
        items_.Add(std::move(row));
    }
    const long double n = static_cast<long double>(rows.size());
    CorrelationXY = PearsonFromSums(n, sumA, sumA2, sumB, sumB2, sumAB);
    if (std::isnan(CorrelationXY) || 1.0L + CorrelationXY == 0) {
        Reliability = std::numeric_limits<double>::quiet_NaN();
    } else {
        const long double r = CorrelationXY;
        Reliability = static_cast<double>(2.0L * r / (1.0L + r));
    }
    NeedsRecalc = false;
}

}  // namespace nilara
