#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "core/DataKorelasiButir.h"
#include "core/StatisticsParts.h"

namespace nilara {

namespace {

OptionalValue Present(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

OptionalValue Share(long long part, long long whole) {
    if (whole <= 0) return std::nullopt;
    return static_cast<double>(static_cast<long double>(part) / whole);
}

// r_pbis * sqrt(p(1 - p)) / phi(z), z the standard normal quantile of 1 - p.
OptionalValue Biserial(OptionalValue pointBiserial, double p) {
    if (!pointBiserial || !(p > 0 && p < 1)) return std::nullopt;
    const boost::math::normal_distribution<double> normal;
    const double z = quantile(normal, 1 - p);
    return Present(*pointBiserial * std::sqrt(p * (1 - p)) / pdf(normal, z));
}

}  // namespace

long double SumPQ(const RightAnswerSums& sums, long long subjects, const ItemCounting& counting) {
    long double sum = 0;
    if (subjects <= 0) return sum;
    for (size_t k = 0; k < sums.Right.size(); ++k) {
        if (counting.Voided(k)) continue;
        const long double p = static_cast<long double>(sums.Right[k]) / subjects;
        sum += p * (1 - p);
    }
    return sum;
}

std::vector<ItemStatistics> ItemRows(const RightAnswerSums& sums, const OptionSums& options,
                                     const std::vector<OptionalValue>& d,
                                     const std::vector<std::string>& keys, long long subjects,
                                     const ItemCounting& counting) {
    const int items = static_cast<int>(sums.Right.size());
    const long double n = static_cast<long double>(subjects);
    // KR-20 of the other items needs the sum of p(1 - p) over all of them,
    // and their number: the items that count.
    const long double sumPQ = SumPQ(sums, subjects, counting);
    const int counted = counting.Counted(items);
    std::vector<ItemStatistics> rows(items);
    for (int k = 0; k < items; ++k) {
        ItemStatistics& row = rows[k];
        row.Item = k + 1;
        row.Keys = keys[k];
        row.Key = keys[k].empty() ? 0 : keys[k][0];
        row.Right = sums.Right[k];
        for (Group g : {Group::Upper, Group::Middle, Group::Lower})
            row.Blank += options.At(k, options.Letters, g);
        const ItemStatus status = counting.Of(static_cast<size_t>(k));
        if (status == ItemStatus::Credit || status == ItemStatus::Drop) {
            row.Voided = status == ItemStatus::Credit ? ItemVoid::Credit : ItemVoid::Drop;
            continue;
        }
        row.D = d[k];
        if (subjects == 0) continue;
        const long double c = row.Right;
        const long double p = c / n;
        row.P = static_cast<double>(p);
        row.BlankShare = Share(row.Blank, subjects);
        row.RPbis = Present(PearsonFromSums(n, c, c, sums.SumY, sums.SumY2, sums.SumYRight[k]));
        // The rest score R = X - u: sum R = sum X - c, sum R^2 = sum X^2 - 2 sum uX + c
        // (u^2 = u), sum uR = sum uX - c.
        const long double sumR = sums.SumY - c;
        const long double sumR2 = sums.SumY2 - 2.0L * sums.SumYRight[k] + c;
        const long double sumUR = sums.SumYRight[k] - c;
        row.RRest = Present(PearsonFromSums(n, c, c, sumR, sumR2, sumUR));
        row.RBis = Biserial(row.RPbis, *row.P);
        if (counted >= 3) {
            const long double restVariance = (sumR2 - sumR * sumR / n) / n;
            if (restVariance > 0) {
                const long double others = counted - 1;
                const long double alpha =
                    others / (others - 1) * (1 - (sumPQ - p * (1 - p)) / restVariance);
                row.AlphaIfDeleted = Present(static_cast<double>(alpha));
            }
        }
    }
    return rows;
}

std::vector<OptionStatistics> OptionRows(const OptionSums& options, const RightAnswerSums& sums,
                                         const std::vector<std::string>& keys, long long subjects,
                                         int groupSize) {
    const long double n = static_cast<long double>(subjects);
    const long long middleSize = subjects - 2LL * groupSize;
    std::vector<OptionStatistics> rows;
    rows.reserve(static_cast<size_t>(options.Items) * (options.Letters + 1));
    for (int k = 0; k < options.Items; ++k) {
        for (int i = 0; i <= options.Letters; ++i) {
            OptionStatistics row;
            row.Item = k + 1;
            const bool blank = i == options.Letters;
            row.Option = blank ? '*' : static_cast<char>('a' + i);
            row.IsKey = !blank && keys[k].find(row.Option) != std::string::npos;
            row.NUpper = options.At(k, i, Group::Upper);
            row.NMiddle = options.At(k, i, Group::Middle);
            row.NLower = options.At(k, i, Group::Lower);
            row.N = row.NUpper + row.NMiddle + row.NLower;
            row.P = Share(row.N, subjects);
            row.PUpper = Share(row.NUpper, groupSize);
            row.PMiddle = Share(row.NMiddle, middleSize);
            row.PLower = Share(row.NLower, groupSize);
            const double sumX = options.SumX[static_cast<size_t>(k) * (options.Letters + 1) + i];
            if (row.N > 0) row.MeanScore = static_cast<double>(sumX / row.N);
            const long double chosen = row.N;
            row.RPbis = Present(PearsonFromSums(n, chosen, chosen, sums.SumY, sums.SumY2, sumX));
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace nilara
