// The steps of ComputeStatistics, one file each: the test summary and the
// distribution from the total scores, the item and option rows from their
// sums, and the flags. Only Statistics.cpp and the tests call these.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Statistics.h"

namespace nilara {

struct RightAnswerSums;

// Where a subject stands in the score order.
enum class Group : std::uint8_t { Upper, Middle, Lower, None };
inline constexpr int kGroups = 3;

// Per item and option (the letters, then the blanks), the choosers in each
// group and the sum of their total scores.
struct OptionSums {
    int Items = 0;
    int Letters = 0;                   // options per item; the blanks follow them
    std::vector<std::uint32_t> Count;  // [(item * (Letters + 1) + option) * kGroups + group]
    std::vector<double> SumX;          // [item * (Letters + 1) + option]

    std::uint32_t At(int item, int option, Group group) const {
        return Count[(static_cast<size_t>(item) * (Letters + 1) + option) * kGroups +
                     static_cast<int>(group)];
    }
};

// The sum of p(1 - p) over the items that count, the numerator of KR-20.
long double SumPQ(const RightAnswerSums& sums, long long subjects,
                  const ItemCounting& counting = {});

// `ascending` holds the subjects' total scores sorted ascending; `sumPQ` is
// the sum of p(1 - p) over the `items` that count; `credited`, the items
// every subject was credited with, which are in the totals but not in the
// test's consistency.
TestSummary SummariseTest(const std::vector<double>& ascending, int items, long double sumPQ,
                          int credited = 0);

// `ascending` holds the total scores sorted ascending.
std::vector<DistributionRow> Distribute(const std::vector<double>& ascending,
                                        const TestSummary& test);

// `d` per item, absent when the groups are empty.
// `keys` per item: the lower-case letters scored as right. A voided item
// has a row without figures.
std::vector<ItemStatistics> ItemRows(const RightAnswerSums& sums, const OptionSums& options,
                                     const std::vector<OptionalValue>& d,
                                     const std::vector<std::string>& keys, long long subjects,
                                     const ItemCounting& counting = {});

std::vector<OptionStatistics> OptionRows(const OptionSums& options, const RightAnswerSums& sums,
                                         const std::vector<std::string>& keys, long long subjects,
                                         int groupSize);

void RaiseFlags(StatisticsResult& result, const FlagThresholds& thresholds);

}  // namespace nilara
