// The data behind the charts: histogram bins from the distribution, the
// difficulty-discrimination points, the option shares in five score groups
// (worked out by hand for the fixtures below).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/ChartData.h"
#include "core/Fixtures.h"
#include "core/Messages.h"
#include "core/TeksPilihan.h"

namespace nilara {
namespace {

using test::CoreObjects;
using test::FillRaw;

constexpr double kTol = 1e-12;

StatisticsResult WithDistribution(const std::vector<std::pair<double, long long>>& scores) {
    StatisticsResult stats;
    stats.Test.Mean = 1.25;
    stats.Test.Sd = 0.5;
    for (const auto& [score, n] : scores) {
        DistributionRow row;
        row.Score = score;
        row.N = n;
        stats.Distribution.push_back(row);
    }
    return stats;
}

struct HistogramCase {
    const char* name;
    std::vector<std::pair<double, long long>> scores;  // ascending, as Distribute gives them
    double width;
    double first;                 // the first bin's lower edge
    std::vector<long long> bins;  // the count in each bin
};

class HistogramTest : public testing::TestWithParam<HistogramCase> {};

TEST_P(HistogramTest, BinsCoverEveryScoreAtARoundWidth) {
    const HistogramCase& c = GetParam();
    const HistogramData h = BuildHistogram(WithDistribution(c.scores), 20);
    EXPECT_DOUBLE_EQ(h.Width, c.width);
    ASSERT_EQ(h.Bins.size(), c.bins.size());
    long long total = 0;
    for (size_t i = 0; i < h.Bins.size(); ++i) {
        EXPECT_NEAR(h.Bins[i].From, c.first + i * c.width, kTol) << "bin " << i;
        EXPECT_NEAR(h.Bins[i].To, h.Bins[i].From + c.width, kTol) << "bin " << i;
        EXPECT_EQ(h.Bins[i].N, c.bins[i]) << "bin " << i;
        total += c.bins[i];
    }
    EXPECT_EQ(h.N, total);
    EXPECT_EQ(h.Mean, OptionalValue(1.25));
    EXPECT_EQ(h.Sd, OptionalValue(0.5));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, HistogramTest,
    testing::Values(
        // Few whole scores: one bin per score, an unused score an empty bin.
        HistogramCase{"few", {{0, 2}, {1, 3}, {3, 1}, {5, 4}}, 1, 0, {2, 3, 0, 1, 0, 4}},
        // Twenty whole scores still fit one per bin.
        HistogramCase{"twenty", {{1, 1}, {20, 2}}, 1, 1, std::vector<long long>{1, 0, 0, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 2}},
        // 0..100 in fives would take 21 bins; tens take 11, 100 in the last.
        HistogramCase{"hundred",
                      {{0, 1}, {9, 2}, {10, 3}, {55, 4}, {100, 5}},
                      10,
                      0,
                      {3, 3, 0, 0, 0, 4, 0, 0, 0, 0, 5}},
        // Weighted scores: halves; a score on an edge goes to the bin it opens.
        HistogramCase{"weighted",
                      {{1.5, 1}, {2.25, 2}, {2.5, 1}, {7.75, 3}},
                      0.5,
                      1.5,
                      {1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        // Negative scores (a penalty for wrong answers) start below zero.
        HistogramCase{"negative", {{-3, 1}, {-1, 2}, {2, 1}}, 1, -3, {1, 0, 2, 0, 0, 1}},
        HistogramCase{"one score", {{3, 7}}, 1, 3, {7}}, HistogramCase{"no scores", {}, 0, 0, {}}),
    [](const testing::TestParamInfo<HistogramCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(DDMapTest, PointsCarryTheirFlagsAndItemsWithoutValuesAreListed) {
    StatisticsResult stats;
    const auto item = [](int number, OptionalValue p, OptionalValue d) {
        ItemStatistics row;
        row.Item = number;
        row.P = p;
        row.D = d;
        return row;
    };
    stats.Items = {item(1, 0.5, 0.4), item(2, 0.95, 0.1), item(3, std::nullopt, std::nullopt),
                   item(4, 0.3, std::nullopt)};
    stats.Items[1].Flags.Add(StatFlag::Easy);
    stats.Items[1].Flags.Add(StatFlag::LowD);
    FlagThresholds thresholds;
    thresholds.Hard = 0.25;
    thresholds.Easy = 0.85;
    thresholds.LowD = 0.3;

    const DDMapData map = BuildDDMap(stats, thresholds);
    ASSERT_EQ(map.Points.size(), 2u);
    EXPECT_EQ(map.Points[0].Item, 1);
    EXPECT_DOUBLE_EQ(map.Points[0].P, 0.5);
    EXPECT_DOUBLE_EQ(map.Points[0].D, 0.4);
    EXPECT_FALSE(map.Points[0].Flagged());
    EXPECT_EQ(map.Points[1].Item, 2);
    EXPECT_TRUE(map.Points[1].Flagged());
    EXPECT_TRUE(map.Points[1].Flags.Has(StatFlag::LowD));
    EXPECT_EQ(map.Unplotted, (std::vector<int>{3, 4}));
    EXPECT_DOUBLE_EQ(map.Hard, 0.25);
    EXPECT_DOUBLE_EQ(map.Easy, 0.85);
    EXPECT_DOUBLE_EQ(map.LowD, 0.3);
}

// Key "ab", three options. Ranked by score, then raw order:
// S1 S4 | S5 S8 | S3 S6 | S9 S0 | S2 S7 (scores 0 0 | 0 0 | 1 1 | 1 2 | 2 2),
// so the tie at 1 is cut between the third and the fourth group. S3's "C"
// counts as c, S5's short row and S4's "*" as blanks.
const std::vector<std::string> kAnswers = {"ab", "cc", "ab", "aC", "*a",
                                           "b",  "ac", "ab", "ba", "cb"};

StatisticsResult Compute(CoreObjects& o, const std::vector<std::string>& answers) {
    FillRaw(o.Mentah, "ab", 3, answers);
    o.Skor.Calculate(o.Mentah, o.Analyses);
    return ComputeStatistics(o.Skor, o.Mentah);
}

TEST(OptionPlotTest, SharesInFiveScoreGroupsLowestFirst) {
    CoreObjects o;
    const StatisticsResult stats = Compute(o, kAnswers);
    const std::vector<OptionPlotData> plots = BuildOptionPlots(o.Skor, o.Mentah, stats);
    ASSERT_EQ(plots.size(), 2u);

    using Shares = std::array<double, kScoreGroups>;
    const struct {
        int item;
        char option;
        bool key;
        Shares share;
    } cases[] = {
        {1, 'a', true, {0, 0, 1, 0.5, 1}},    {1, 'b', false, {0, 1, 0, 0, 0}},
        {1, 'c', false, {0.5, 0, 0, 0.5, 0}}, {1, '*', false, {0.5, 0, 0, 0, 0}},
        {2, 'a', false, {0.5, 0.5, 0, 0, 0}}, {2, 'b', true, {0, 0, 0, 1, 1}},
        {2, 'c', false, {0.5, 0, 1, 0, 0}},   {2, '*', false, {0, 0.5, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const OptionPlotData& plot = plots[c.item - 1];
        const auto line = std::find_if(plot.Lines.begin(), plot.Lines.end(),
                                       [&](const OptionLine& l) { return l.Option == c.option; });
        ASSERT_NE(line, plot.Lines.end()) << c.item << c.option;
        EXPECT_EQ(line->IsKey, c.key) << c.item << c.option;
        for (int g = 0; g < kScoreGroups; ++g) {
            ASSERT_TRUE(line->Share[g].has_value()) << c.item << c.option << " group " << g;
            EXPECT_NEAR(*line->Share[g], c.share[g], kTol) << c.item << c.option << " group " << g;
        }
    }
    for (const OptionPlotData& plot : plots) {
        EXPECT_EQ(plot.Lines.size(), 4u);  // a, b, c, then the blanks
        EXPECT_EQ(plot.Lines.back().Option, '*');
        EXPECT_EQ(plot.GroupN, (std::array<long long, kScoreGroups>{2, 2, 2, 2, 2}));
        const ItemStatistics& item = stats.Items[plot.Item - 1];
        EXPECT_EQ(plot.Key, item.Key);
        EXPECT_EQ(plot.P, item.P);
        EXPECT_EQ(plot.D, item.D);
    }
}

TEST(OptionPlotTest, UnevenAndEmptyGroups) {
    // Seven subjects: groups of 2, 1, 2, 1, 1. Three: groups 0, 1 and 3 get one
    // each, the others are empty and have no share.
    const struct {
        size_t subjects;
        std::array<long long, kScoreGroups> groupN;
    } cases[] = {{7, {2, 1, 2, 1, 1}}, {3, {1, 1, 0, 1, 0}}, {0, {0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        CoreObjects o;
        const std::vector<std::string> answers(kAnswers.begin(), kAnswers.begin() + c.subjects);
        StatisticsResult stats;
        if (c.subjects > 0) {
            stats = Compute(o, answers);
        } else {  // no scores to compute from: an empty score list
            FillRaw(o.Mentah, "ab", 3, {});
            o.Skor.JumButir = 2;
        }
        const std::vector<OptionPlotData> plots = BuildOptionPlots(o.Skor, o.Mentah, stats);
        ASSERT_EQ(plots.size(), 2u) << c.subjects;
        EXPECT_EQ(plots[0].GroupN, c.groupN) << c.subjects;
        for (const OptionLine& line : plots[0].Lines)
            for (int g = 0; g < kScoreGroups; ++g)
                EXPECT_EQ(line.Share[g].has_value(), c.groupN[g] > 0) << c.subjects << " " << g;
        // Every subject answers item 1 with a letter or a blank: shares add to 1.
        for (int g = 0; g < kScoreGroups; ++g) {
            if (c.groupN[g] == 0) continue;
            double sum = 0;
            for (const OptionLine& line : plots[0].Lines) sum += *line.Share[g];
            EXPECT_NEAR(sum, 1, kTol) << c.subjects << " group " << g;
        }
    }
}

TEST(OptionPlotTest, ScoreRowsNamingOneRawRowTwiceAreRefused) {
    CoreObjects o;
    const StatisticsResult stats = Compute(o, kAnswers);
    SubjectScore row = o.Skor.Items(1);
    row.UrutanAwal = o.Skor.Items(0).UrutanAwal;
    o.Skor.List().Set(1, row);
    EXPECT_EQ(test::ErrorOf([&] { BuildOptionPlots(o.Skor, o.Mentah, stats); }),
              msg::kSkorTidakCocok);
}

TEST(OptionPlotTest, AnImportedTestsTextsNameTheLetters) {
    CoreObjects o;
    const StatisticsResult stats = Compute(o, kAnswers);
    std::vector<OptionPlotData> plots = BuildOptionPlots(o.Skor, o.Mentah, stats);
    TTeksPilihan texts;
    // Item 2 has no text for b; the blanks never have one.
    texts.Butir = {{"Bandung", "Bogor", "Bekasi"}, {"Merah"}};
    AddOptionTexts(plots, texts);
    std::vector<std::string> named;
    for (const OptionPlotData& plot : plots)
        for (const OptionLine& line : plot.Lines)
            named.push_back(std::to_string(plot.Item) + line.Option + "=" + line.Text);
    EXPECT_EQ(named, (std::vector<std::string>{"1a=Bandung", "1b=Bogor", "1c=Bekasi",
                                               "1*=", "2a=Merah", "2b=", "2c=", "2*="}));
}

}  // namespace
}  // namespace nilara
