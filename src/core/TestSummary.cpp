#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>

#include "core/StatisticsParts.h"

namespace nilara {

namespace {

// Boost.Math reports a quantile it cannot compute as NaN rather than by an
// exception, so that figure is simply absent.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

OptionalValue Finite(long double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return static_cast<double>(value);
}

}  // namespace

TestSummary SummariseTest(const std::vector<double>& ascending, int items, long double sumPQ,
                          int credited) {
    const std::vector<double>& totals = ascending;
    TestSummary test;
    test.N = static_cast<long long>(totals.size());
    test.K = items;
    if (totals.empty()) return test;
    const long double n = static_cast<long double>(totals.size());
    const long double k = items;

    long double sum = 0;
    for (double x : totals) sum += x;
    const long double mean = sum / n;
    long double m2 = 0, m3 = 0, m4 = 0;
    for (double x : totals) {
        const long double d = x - mean, d2 = d * d;
        m2 += d2;
        m3 += d2 * d;
        m4 += d2 * d2;
    }
    test.Mean = static_cast<double>(mean);
    test.Min = ascending.front();
    test.Max = ascending.back();
    const size_t middle = ascending.size() / 2;
    test.Median = ascending.size() % 2
                      ? ascending[middle]
                      : (static_cast<long double>(ascending[middle - 1]) + ascending[middle]) / 2;
    if (test.N >= 2) test.Sd = Finite(std::sqrt(m2 / (n - 1)));
    m2 /= n, m3 /= n, m4 /= n;
    if (m2 > 0) {
        test.Skewness = Finite(m3 / std::pow(m2, 1.5L));
        test.Kurtosis = Finite(m4 / (m2 * m2) - 3);
        if (items >= 2) {
            const long double kr20 = k / (k - 1) * (1 - sumPQ / m2);
            test.Kr20 = Finite(kr20);
            // The mean of the items that count: without the credited ones.
            const long double counted = mean - credited;
            test.Kr21 = Finite(k / (k - 1) * (1 - counted * (k - counted) / (k * m2)));
            const boost::math::fisher_f_distribution<double, QuietPolicy> f(
                static_cast<double>(test.N - 1), static_cast<double>((test.N - 1) * (items - 1)));
            test.Kr20Lower = Finite(1 - (1 - kr20) * quantile(f, 0.975));
            test.Kr20Upper = Finite(1 - (1 - kr20) * quantile(f, 0.025));
            if (test.Sd && kr20 <= 1) test.Sem = Finite(*test.Sd * std::sqrt(1 - kr20));
        }
    }
    return test;
}

int StanineOf(double percentileRank) {
    constexpr double kCuts[] = {4, 11, 23, 40, 60, 77, 89, 96};
    int stanine = 1;
    for (double cut : kCuts)
        if (percentileRank >= cut) ++stanine;
    return stanine;
}

std::vector<DistributionRow> Distribute(const std::vector<double>& ascending,
                                        const TestSummary& test) {
    std::vector<DistributionRow> rows;
    const double n = static_cast<double>(ascending.size());
    const bool scaled = test.Mean && test.Sd && *test.Sd > 0;
    for (size_t first = 0; first < ascending.size();) {
        size_t end = first;
        while (end < ascending.size() && ascending[end] == ascending[first]) ++end;
        DistributionRow row;
        row.Score = ascending[first];
        row.N = static_cast<long long>(end - first);
        row.Percent = 100.0 * static_cast<double>(row.N) / n;
        row.CumPercent = 100.0 * static_cast<double>(end) / n;
        row.PercentileRank =
            100.0 * (static_cast<double>(first) + static_cast<double>(row.N) / 2) / n;
        if (scaled) {
            row.Z = (row.Score - *test.Mean) / *test.Sd;
            row.T = 50 + 10 * *row.Z;
        }
        row.Stanine = StanineOf(row.PercentileRank);
        rows.push_back(row);
        first = end;
    }
    return rows;
}

}  // namespace nilara
