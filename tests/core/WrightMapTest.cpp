// The Wright map's data: subjects counted by raw score at their score's
// measure, items by difficulty, an axis that holds them all, nothing without
// figures.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Fixtures.h"
#include "core/WrightMap.h"

using namespace nilara;
using nilara::test::FillScores;

namespace {

RaschResult Fit(const std::vector<std::string>& marks) {
    TDataSkor scores;
    FillScores(scores, static_cast<int>(marks.front().size()), marks);
    return EstimateRasch(scores.List(), static_cast<int>(marks.front().size()));
}

TEST(WrightMap, CountsSubjectsByScoreAndSortsTheItems) {
    // Raw scores: 2, 1, 3, 2, 1, 2, 0, 4 on four items.
    const RaschResult fit = Fit({"11--", "1---", "11-1", "-11-", "-1--", "1-1-", "----", "1111"});
    ASSERT_TRUE(fit.Message.empty()) << fit.Message;
    const WrightMapData map = BuildWrightMap(fit);

    std::vector<std::pair<int, long long>> counts;
    for (const WrightScoreBar& bar : map.Persons) {
        counts.emplace_back(bar.Score, bar.N);
        EXPECT_EQ(bar.Measure, fit.ScoreTable[bar.Score].Measure);
        EXPECT_EQ(bar.Extreme, bar.Score == 0 || bar.Score == 4);
    }
    const std::vector<std::pair<int, long long>> expected{{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, 1}};
    EXPECT_EQ(counts, expected);

    ASSERT_EQ(map.Items.size(), fit.Items.size());
    EXPECT_TRUE(std::is_sorted(
        map.Items.begin(), map.Items.end(),
        [](const WrightItem& a, const WrightItem& b) { return a.Difficulty < b.Difficulty; }));
    // Item 4 is right for the fewest subjects: the hardest. Numbers are 1-based.
    EXPECT_EQ(map.Items.back().Item, 4);
    for (const WrightItem& item : map.Items) {
        EXPECT_GE(item.Difficulty, map.Low);
        EXPECT_LE(item.Difficulty, map.High);
    }
    EXPECT_EQ(map.Low, fit.ScoreTable.front().Measure);
    EXPECT_EQ(map.High, fit.ScoreTable.back().Measure);
}

TEST(WrightMap, NoFiguresNoMap) {
    const WrightMapData map = BuildWrightMap(Fit({"1111", "----", "1111"}));
    EXPECT_TRUE(map.Persons.empty());
    EXPECT_TRUE(map.Items.empty());
}

}  // namespace
