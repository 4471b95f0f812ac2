#include "core/Statistics.h"

#include <algorithm>

#include "core/DataKorelasiButir.h"
#include "core/DataMentah.h"
#include "core/DataPembeda.h"
#include "core/DataSkor.h"
#include "core/Groups.h"
#include "core/Messages.h"
#include "core/StatisticsParts.h"

namespace nilara {

namespace {

// Each subject's total score and group, by position in the raw answers. A
// raw row without a score row stays in Group::None and is not counted.
struct Subjects {
    std::vector<double> Total;
    std::vector<Group> Of;
};

Subjects PlaceSubjects(const TDataSkor& scores, const TDataMentah& raw, int groupSize) {
    const ColumnVector<int>& rows = scores.List().UrutanAwal();
    const ColumnVector<double>& totals = scores.List().SkorAkhir();
    const long long count = static_cast<long long>(rows.size());
    Subjects subjects;
    subjects.Total.assign(raw.Count(), 0);
    subjects.Of.assign(raw.Count(), Group::None);
    for (long long i = 0; i < count; ++i) {
        const int at = rows[i];
        if (at < 0 || at >= raw.Count() || subjects.Of[at] != Group::None)
            throw CalculationError(msg::kSkorTidakCocok);
        subjects.Total[at] = totals[i];
        subjects.Of[at] = i < groupSize            ? Group::Upper
                          : i >= count - groupSize ? Group::Lower
                                                   : Group::Middle;
    }
    return subjects;
}

// One pass over the raw answers in their order. Like the distractor
// analysis, one counter per item and character, so that each answer costs an
// increment and an addition without a branch; the option columns are read
// off the counters afterwards.
OptionSums SumOptions(const TDataMentah& raw, const Subjects& subjects, int items, int letters) {
    constexpr size_t kChars = 256, kStride = kChars + 16;  // the stride of DataPengecoh
    const size_t cells = static_cast<size_t>(items) * kStride;
    std::vector<std::uint32_t> seen(cells * kGroups, 0);
    std::vector<double> seenSum(cells, 0);
    std::uint32_t emptyRows[kGroups] = {};
    double emptySum = 0;
    for (int s = 0; s < raw.Count(); ++s) {
        const Group group = subjects.Of[s];
        if (group == Group::None) continue;
        const double x = subjects.Total[s];
        const std::string_view answers = raw.Items(s).Jwb;
        if (answers.empty()) {  // a blank on every item
            ++emptyRows[static_cast<int>(group)];
            emptySum += x;
            continue;
        }
        const auto* a = reinterpret_cast<const unsigned char*>(answers.data());
        const size_t given = std::min(answers.size(), static_cast<size_t>(items));
        std::uint32_t* count = seen.data() + static_cast<size_t>(group) * cells;
        double* sum = seenSum.data();
        for (size_t k = 0; k < given; ++k) {
            const size_t at = k * kStride + a[k];
            ++count[at];
            sum[at] += x;
        }
        for (size_t k = given; k < static_cast<size_t>(items); ++k) {  // a short row
            const size_t at = k * kStride + '#';
            ++count[at];
            sum[at] += x;
        }
    }

    // Letters in either case; the blanks are "*", "#" and the empty rows.
    OptionSums options;
    options.Items = items;
    options.Letters = letters;
    const size_t columns = static_cast<size_t>(letters) + 1;
    options.Count.assign(static_cast<size_t>(items) * columns * kGroups, 0);
    options.SumX.assign(static_cast<size_t>(items) * columns, 0);
    for (size_t k = 0; k < static_cast<size_t>(items); ++k) {
        for (size_t i = 0; i < columns; ++i) {
            const bool blank = i == static_cast<size_t>(letters);
            const size_t first = k * kStride + (blank ? '*' : 'a' + i);
            const size_t second = k * kStride + (blank ? '#' : 'A' + i);
            for (int g = 0; g < kGroups; ++g) {
                const std::uint32_t* count = seen.data() + g * cells;
                options.Count[(k * columns + i) * kGroups + g] =
                    count[first] + count[second] + (blank ? emptyRows[g] : 0);
            }
            options.SumX[k * columns + i] =
                seenSum[first] + seenSum[second] + (blank ? emptySum : 0);
        }
    }
    return options;
}

// The totals ascending; the score list is usually in score order already.
std::vector<double> AscendingTotals(const TDataSkor& scores) {
    std::vector<double> totals;
    totals.reserve(scores.Count());
    const ColumnVector<double>& rows = scores.List().SkorAkhir();
    totals.assign(rows.rbegin(), rows.rend());
    if (!std::is_sorted(totals.begin(), totals.end())) std::sort(totals.begin(), totals.end());
    return totals;
}

}  // namespace

StatisticsResult ComputeStatistics(TDataSkor& scores, const TDataMentah& raw,
                                   const FlagThresholds& thresholds) {
    StatisticsResult result;
    // As the groups do: an empty list is left as it is.
    if (scores.Count() > 0) BringIntoScoreOrder(scores);
    result.GroupSize = GroupSize(scores.Count());
    const int items = std::max(scores.JumButir, 0);
    const int letters = std::clamp(raw.JumPilihan, 0, 26);
    const long long subjects = scores.Count();

    // The letter scoring takes as right, also one beyond the options (which
    // then has no option row and is flagged).
    // Several letters where the item has several keys.
    const ItemCounting& counting = scores.Counting;
    std::vector<std::string> keys(items);
    for (int k = 0; k < items; ++k) {
        const char key = LowerAscii(AnswerAt(raw.Kunci, k));
        if (counting.Of(static_cast<size_t>(k)) == ItemStatus::Keys) {
            for (char c : raw.Rules.Of(k + 1).Keys) keys[k].push_back(LowerAscii(c));
        } else if (key >= 'a' && key <= 'z') {
            keys[k].assign(1, key);
        }
    }
    // D from the discrimination analysis itself, as a proportion.
    std::vector<OptionalValue> d(items);
    if (result.GroupSize > 0) {
        TDataPembeda pembeda;
        pembeda.Calculate(scores);
        for (int k = 0; k < items; ++k)
            d[k] = static_cast<double>(static_cast<long double>(pembeda.Items(k).Beda) /
                                       result.GroupSize);
    }

    const RightAnswerSums sums = SumRightAnswers(scores);
    const OptionSums options =
        SumOptions(raw, PlaceSubjects(scores, raw, result.GroupSize), items, letters);
    result.Items = ItemRows(sums, options, d, keys, subjects, counting);
    result.Options = OptionRows(options, sums, keys, subjects, result.GroupSize);

    const std::vector<double> ascending = AscendingTotals(scores);
    result.Test = SummariseTest(ascending, counting.Counted(items), SumPQ(sums, subjects, counting),
                                counting.Credited());
    result.Distribution = Distribute(ascending, result.Test);
    RaiseFlags(result, thresholds);
    return result;
}

}  // namespace nilara
