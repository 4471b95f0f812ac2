#include "core/DataReliabilitas.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "core/DataKorelasiButir.h"
#include "core/DataSkor.h"
#include "core/ScoreTables.h"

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
    Table = SplitHalfTable(*this);
}

void TDataReliabilitas::Reset() {
    std::vector<Halves>().swap(halves_);
    names_.clear();
    NeedsRecalc = true;
    CorrelationXY = 0;
    Reliability = 0;
    Table.SourceRows = 0;
    Changed();
}

void TDataReliabilitas::TakeResults(TDataReliabilitas& fresh) {
    std::swap(halves_, fresh.halves_);
    std::swap(names_, fresh.names_);
    // The table reads its rows from the object it was made for.
    Table = SplitHalfTable(*this);
    Table.Notes = std::move(fresh.Table.Notes);
    NeedsRecalc = fresh.NeedsRecalc;
    CorrelationXY = fresh.CorrelationXY;
    Reliability = fresh.Reliability;
    Changed();
}

TItemReliabilitas TDataReliabilitas::Items(long long index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    const size_t i = static_cast<size_t>(index);
    size_t part = names_.size() - 1;
    while (names_[part].first > i) --part;
    TItemReliabilitas row;
    row.SubjectName.assign((*names_[part].names)[i - names_[part].first]);
    row.SetScores(halves_[i].odd, halves_[i].even);
    return row;
}

void TDataReliabilitas::Calculate(const TDataSkor& scores) {
    Changed();
    const int items = std::max(scores.JumButir, 0);
    double sumA = 0, sumB = 0, sumA2 = 0, sumB2 = 0, sumAB = 0;
    const TextColumn& rows = scores.List().Marks();
    names_.push_back({scores.List().SharedNames().Share(), halves_.size()});
    halves_.reserve(halves_.size() + rows.Count());
    // With voided items the halves alternate over the items that count (a
    // voided item is in neither), as if the voided items were not there.
    std::vector<int> half;  // per item: 0 odd, 1 even, -1 in neither
    if (!scores.Counting.AllCount()) {
        int place = 0;
        for (int k = 0; k < items; ++k)
            half.push_back(scores.Counting.Voided(static_cast<size_t>(k)) ? -1 : place++ % 2);
    }
    for (size_t i = 0; i < rows.Count(); ++i) {
        const std::string_view marks = rows[i];
        int odd = 0, even = 0;
        // Item k (1-based) is odd when its 0-based position is even.
        if (!half.empty()) {
            for (int k = 0; k < items; ++k)
                if (half[k] >= 0 && IsRight(marks, static_cast<size_t>(k)))
                    ++(half[k] ? even : odd);
        } else if (marks.size() >= static_cast<size_t>(items)) {
            const char* m = marks.data();
            int k = 0;
            // Eight marks at a time: a byte that is "1" becomes 0x80, the
            // rest 0, and the odd items lie at the even bytes.
            for (; k + 8 <= items; k += 8) {
                std::uint64_t word;
                std::memcpy(&word, m + k, sizeof word);
                const std::uint64_t x = word ^ 0x3131313131313131u;
                const std::uint64_t low = 0x7F7F7F7F7F7F7F7Fu;
                const std::uint64_t right = ~(((x & low) + low) | x) & ~low;
                // Bytes of 0 or 1 summed by one multiply: no popcount call
                // on processors the build cannot assume have the instruction.
                constexpr std::uint64_t kSumBytes = 0x0101010101010101u;
                odd += static_cast<int>((((right & 0x0080008000800080u) >> 7) * kSumBytes) >> 56);
                even += static_cast<int>((((right & 0x8000800080008000u) >> 15) * kSumBytes) >> 56);
            }
            for (; k + 1 < items; k += 2) {
                odd += m[k] == '1';
                even += m[k + 1] == '1';
            }
            if (k < items) odd += m[k] == '1';
        } else {
            for (int k = 0; k < items; ++k)
                if (IsRight(marks, k)) ++((k % 2 == 0) ? odd : even);
        }
        halves_.push_back({odd, even});
        // The same sums, in the same order, as over the rows' values.
        const double a = odd, b = even;
        sumA += a;
        sumB += b;
        sumA2 += a * a;
        sumB2 += b * b;
        sumAB += a * b;
    }
    const long double n = static_cast<long double>(rows.Count());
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
