// The deeper statistics against figures computed independently: numpy
// (tests/data/stats/expected.py, run on tests/data/stats/kunci-salah.nlr, the
// same answers as kAnswers below), R's psych::alpha for KR-20, alpha if
// deleted and the item-rest correlation, R's qf for Feldt's F quantiles.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Fixtures.h"
#include "core/Messages.h"
#include "core/Statistics.h"

namespace nilara {
namespace {

using test::CoreObjects;
using test::FillRaw;

constexpr double kTol = 1e-12;
constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

// Twelve subjects, five items, four options. The key "abcda" is wrong on
// item 5: the able subjects choose b. "D" in upper case, typed blanks, an
// empty row and a short row.
const std::vector<std::string> kAnswers = {"abcdb", "abcdb", "abcab", "abDdb", "accda", "bbc*b",
                                           "adcba", "cbada", "aabcc", "bc*aa", "",      "da"};

StatisticsResult Compute(CoreObjects& o, const std::string& key,
                         const FlagThresholds& thresholds = {},
                         const std::vector<std::string>& answers = kAnswers, int options = 4) {
    FillRaw(o.Mentah, key, options, answers);
    o.Skor.Calculate(o.Mentah, o.Analyses);
    return ComputeStatistics(o.Skor, o.Mentah, thresholds);
}

// Expected NaN stands for an absent value.
void ExpectValue(OptionalValue actual, double expected, const std::string& what) {
    if (std::isnan(expected)) {
        EXPECT_FALSE(actual.has_value()) << what << " should be absent, is " << actual.value_or(0);
    } else {
        ASSERT_TRUE(actual.has_value()) << what << " is absent";
        EXPECT_NEAR(*actual, expected, kTol) << what;
    }
}

TEST(StatisticsTest, TestSummaryMatchesNumpyAndR) {
    CoreObjects o;
    const StatisticsResult r = Compute(o, "abcda");
    const TestSummary& t = r.Test;
    EXPECT_EQ(t.N, 12);
    EXPECT_EQ(t.K, 5);
    EXPECT_EQ(r.GroupSize, 3);
    const struct {
        const char* name;
        OptionalValue actual;
        double expected;
    } cases[] = {
        {"mean", t.Mean, 2.3333333333333335},
        {"sd", t.Sd, 1.4974726182552529},
        {"min", t.Min, 0},
        {"max", t.Max, 4},
        {"median", t.Median, 3},
        {"skewness", t.Skewness, -0.42728861808539004},
        {"kurtosis", t.Kurtosis, -1.2337472607742876},
        // psych::alpha(u)$total$raw_alpha gives the same 0.51520270270270274.
        {"kr20", t.Kr20, 0.51520270270270274},
        {"kr21", t.Kr21, 0.49324324324324331},
        {"sem", t.Sem, 1.0426510500264274},
        // 1 - (1 - KR20) * qf(c(.975, .025), 11, 44) = 2.30152395624860429, 0.32832926213095348.
        {"kr20 lower", t.Kr20Lower, -0.11577259365430637},
        {"kr20 upper", t.Kr20Upper, 0.84082686109529792},
    };
    for (const auto& c : cases) ExpectValue(c.actual, c.expected, c.name);
    EXPECT_FALSE(t.SplitHalf.has_value());  // the workflow adds it
    // The mean and SD are the score views' own.
    EXPECT_NEAR(*t.Mean, static_cast<double>(o.Skor.Rata2), kTol);
    EXPECT_NEAR(*t.Sd, static_cast<double>(o.Skor.SD), kTol);
}

TEST(StatisticsTest, ItemRowsMatchNumpyAndPsych) {
    CoreObjects o;
    const StatisticsResult r = Compute(o, "abcda");
    // alpha and r_rest also from psych::alpha(u): alpha.drop$raw_alpha =
    // .38290598290598299 .46540880503144655 .35460992907801414 .29795158286778395
    // .67592592592592582; item.stats$r.drop = .39945017156140955 .27472112789737807
    // .43759497449368367 .51799231799361567 -.125 (psych 2.2.9, Debian 12).
    const struct {
        char key;
        double p, d, rPbis, rRest, rBis, alpha, blank;
    } expected[] = {
        {'a', 0.58333333333333337, 1, 0.66808086810808021, 0.39945017156140966, 0.84408668356325933,
         0.38290598290598288, 0.083333333333333329},
        {'b', 0.5, 0.66666666666666663, 0.58123819371909635, 0.27472112789737807,
         0.72847404533586879, 0.46540880503144655, 0.083333333333333329},
        {'c', 0.5, 1, 0.69748583246291573, 0.43759497449368362, 0.87416885440304271,
         0.35460992907801414, 0.25},
        {'d', 0.41666666666666669, 1, 0.74667861729726626, 0.51799231799361567, 0.94339099927658387,
         0.29795158286778378, 0.25},
        {'a', 0.33333333333333331, 0, 0.20549873413169659, -0.12499999999999996,
         0.26642764664257668, 0.67592592592592582, 0.16666666666666666},
    };
    ASSERT_EQ(r.Items.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const ItemStatistics& item = r.Items[k];
        const auto& e = expected[k];
        const std::string at = "item " + std::to_string(k + 1) + " ";
        EXPECT_EQ(item.Item, static_cast<int>(k + 1));
        EXPECT_EQ(item.Key, e.key) << at;
        ExpectValue(item.P, e.p, at + "p");
        ExpectValue(item.D, e.d, at + "D");
        ExpectValue(item.RPbis, e.rPbis, at + "r_pbis");
        ExpectValue(item.RRest, e.rRest, at + "r_rest");
        ExpectValue(item.RBis, e.rBis, at + "r_bis");
        ExpectValue(item.AlphaIfDeleted, e.alpha, at + "alpha if deleted");
        ExpectValue(item.BlankShare, e.blank, at + "blanks");
    }
}

// Item 3 has the upper-case "D", three blanks from "*", an empty and a short
// row; item 5 the wrong key and an option nobody chose.
TEST(StatisticsTest, OptionRowsMatchNumpy) {
    CoreObjects o;
    const StatisticsResult r = Compute(o, "abcda");
    ASSERT_EQ(r.Options.size(), 25u);  // five per item: a to d, then the blanks
    const struct {
        int item;
        char option;
        bool isKey;
        long long n;
        double p, upper, middle, lower, mean, rPbis;
    } expected[] = {
        {3, 'a', false, 1, 0.083333333333333329, 0, 0.16666666666666666, 0, 3, 0.14019992744655629},
        {3, 'b', false, 1, 0.083333333333333329, 0, 0.16666666666666666, 0, 1,
         -0.28039985489311264},
        {3, 'c', true, 6, 0.5, 1, 0.5, 0, 3.3333333333333335, 0.69748583246291573},
        {3, 'd', false, 1, 0.083333333333333329, 0, 0.16666666666666666, 0, 3, 0.14019992744655629},
        {3, '*', false, 3, 0.25, 0, 0, 1, 0.33333333333333331, -0.80538726625682888},
        {5, 'a', true, 4, 0.33333333333333331, 0.33333333333333331, 0.33333333333333331,
         0.33333333333333331, 2.75, 0.20549873413169659},
        {5, 'b', false, 5, 0.41666666666666669, 0.66666666666666663, 0.5, 0, 3.2000000000000002,
         0.51088536972970844},
        {5, 'c', false, 1, 0.083333333333333329, 0, 0.16666666666666666, 0, 1,
         -0.28039985489311264},
        {5, 'd', false, 0, 0, 0, 0, 0, kAbsent, kAbsent},
        {5, '*', false, 2, 0.16666666666666666, 0, 0, 0.66666666666666663, 0, -0.72782534287405076},
    };
    for (const auto& e : expected) {
        const int column = e.option == '*' ? 4 : e.option - 'a';
        const OptionStatistics& row = r.Options.at((e.item - 1) * 5 + column);
        const std::string at = std::to_string(e.item) + e.option + " ";
        EXPECT_EQ(row.Item, e.item) << at;
        EXPECT_EQ(row.Option, e.option) << at;
        EXPECT_EQ(row.IsKey, e.isKey) << at;
        EXPECT_EQ(row.N, e.n) << at;
        ExpectValue(row.P, e.p, at + "p");
        ExpectValue(row.PUpper, e.upper, at + "upper");
        ExpectValue(row.PMiddle, e.middle, at + "middle");
        ExpectValue(row.PLower, e.lower, at + "lower");
        ExpectValue(row.MeanScore, e.mean, at + "mean score");
        ExpectValue(row.RPbis, e.rPbis, at + "r_pbis");
    }
}

TEST(StatisticsTest, DistributionMatchesNumpy) {
    CoreObjects o;
    const StatisticsResult r = Compute(o, "abcda");
    const struct {
        double score;
        long long n;
        double percent, cum, rank, z, t;
        int stanine;
    } expected[] = {
        {0, 2, 16.666666666666668, 16.666666666666668, 8.3333333333333339, -1.5581809676439795,
         34.418190323560204, 2},
        {1, 2, 16.666666666666668, 33.333333333333336, 25, -0.89038912436798834, 41.09610875632012,
         4},
        {2, 1, 8.3333333333333339, 41.666666666666664, 37.5, -0.22259728109199717,
         47.77402718908003, 4},
        {3, 4, 33.333333333333336, 75, 58.333333333333336, 0.445194562183994, 54.45194562183994, 5},
        {4, 3, 25, 100, 87.5, 1.1129864054599852, 61.12986405459985, 7},
    };
    ASSERT_EQ(r.Distribution.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const DistributionRow& row = r.Distribution[i];
        const auto& e = expected[i];
        const std::string at = "score " + std::to_string(e.score) + " ";
        EXPECT_EQ(row.Score, e.score);
        EXPECT_EQ(row.N, e.n) << at;
        EXPECT_NEAR(row.Percent, e.percent, kTol) << at;
        EXPECT_NEAR(row.CumPercent, e.cum, kTol) << at;
        EXPECT_NEAR(row.PercentileRank, e.rank, kTol) << at;
        ExpectValue(row.Z, e.z, at + "z");
        ExpectValue(row.T, e.t, at + "T");
        EXPECT_EQ(row.Stanine, e.stanine) << at;
    }
}

TEST(StatisticsTest, StanineCutPointsGoToTheHigherStanine) {
    const struct {
        double rank;
        int stanine;
    } cases[] = {{0, 1},    {3.99, 1}, {4, 2},  {10.9, 2}, {11, 3}, {22.9, 3}, {23, 4}, {40, 5},
                 {59.9, 5}, {60, 6},   {77, 7}, {88.9, 7}, {89, 8}, {95.9, 8}, {96, 9}, {100, 9}};
    for (const auto& c : cases) EXPECT_EQ(StanineOf(c.rank), c.stanine) << c.rank;
}

std::vector<std::string> ItemFlagCodes(const ItemStatistics& item) {
    std::vector<std::string> codes;
    for (StatFlag flag : kAllStatFlags)
        if (item.Flags.Has(flag)) codes.emplace_back(FlagCode(flag));
    return codes;
}

TEST(StatisticsTest, AWrongKeyIsFlaggedWithTheDistractorTheAbleChoose) {
    using Codes = std::vector<std::string>;
    CoreObjects wrong;
    const StatisticsResult r = Compute(wrong, "abcda");
    EXPECT_EQ(ItemFlagCodes(r.Items[4]), (Codes{"wrong_key", "negative_r", "low_d", "blanks"}));
    EXPECT_EQ(r.Items[4].SuggestedKey, 'b');
    EXPECT_TRUE(r.Options[4 * 5 + 1].Flags.Has(StatFlag::WrongKey));        // 5b
    EXPECT_TRUE(r.Options[4 * 5 + 3].Flags.Has(StatFlag::Nonfunctioning));  // 5d, nobody
    EXPECT_EQ(r.Options[4 * 5 + 3].Functioning, false);
    EXPECT_EQ(r.Options[4 * 5 + 2].Functioning, true);
    EXPECT_FALSE(r.Options[4 * 5 + 0].Functioning.has_value());  // the key
    EXPECT_FALSE(r.Options[4 * 5 + 4].Functioning.has_value());  // the blanks
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(r.Items[k].Flags.Has(StatFlag::WrongKey)) << k + 1;
        EXPECT_EQ(r.Items[k].SuggestedKey, 0) << k + 1;
    }
    EXPECT_EQ(ItemFlagCodes(r.Items[2]), (Codes{"blanks"}));

    CoreObjects right;
    const StatisticsResult fixed = Compute(right, "abcdb");
    for (const ItemStatistics& item : fixed.Items)
        EXPECT_FALSE(item.Flags.Has(StatFlag::WrongKey)) << item.Item;
    EXPECT_EQ(ItemFlagCodes(fixed.Items[4]), (Codes{"blanks"}));
}

// A key letter beyond the options is what scoring takes as right: it is the
// item's key in either case, the item is flagged, and no option row is the key.
TEST(StatisticsTest, AKeyBeyondTheOptionsIsReportedAndFlagged) {
    using Codes = std::vector<std::string>;
    CoreObjects o;
    const StatisticsResult r = Compute(o, "afG", {}, {"afg", "afb", "bFg", "ccc"}, 5);
    ASSERT_EQ(r.Items.size(), 3u);
    EXPECT_EQ(std::string({r.Items[0].Key, r.Items[1].Key, r.Items[2].Key}), "afg");
    EXPECT_EQ(r.Items[1].Right, 3);  // "f" and "F", as scored
    EXPECT_EQ(r.Items[2].Right, 2);
    EXPECT_EQ(ItemFlagCodes(r.Items[0]), Codes{});
    for (int k : {1, 2}) {
        EXPECT_EQ(ItemFlagCodes(r.Items[k]), Codes{"key_beyond_options"}) << k + 1;
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(r.Options[k * 6 + i].IsKey) << k + 1 << i;
    }
    EXPECT_TRUE(r.Options[0].IsKey);  // 1a
    EXPECT_EQ(FlagLabel(StatFlag::KeyBeyondOptions), "Kunci di luar pilihan");
}

TEST(StatisticsTest, FlagsFollowTheThresholds) {
    const struct {
        FlagThresholds limits;
        int item;
        char option;  // 0: the item's flag
        StatFlag flag;
        bool raised;
    } cases[] = {
        {{}, 2, 0, StatFlag::LowD, false},  // D = 0.667
        {{.LowD = 0.7}, 4, 0, StatFlag::LowD, true},
        {{}, 4, 0, StatFlag::Hard, false},  // p = 0.417
        {{.Hard = 0.45}, 4, 0, StatFlag::Hard, true},
        {{}, 1, 0, StatFlag::Easy, false},  // p = 0.583
        {{.Easy = 0.55}, 1, 0, StatFlag::Easy, true},
        {{}, 3, 0, StatFlag::Blanks, true},                 // 0.25
        {{.Blanks = 0.25}, 3, 0, StatFlag::Blanks, false},  // not above
        {{}, 1, 'c', StatFlag::Nonfunctioning, false},      // 1 of 12
        {{.Functioning = 0.1}, 1, 'c', StatFlag::Nonfunctioning, true},
        {{.Functioning = 0.1}, 1, 'a', StatFlag::Nonfunctioning, false},  // the key
        {{.Functioning = 0.1}, 1, '*', StatFlag::Nonfunctioning, false},  // the blanks
    };
    for (const auto& c : cases) {
        CoreObjects o;  // the right key
        const StatisticsResult r = Compute(o, "abcdb", c.limits);
        const int column = c.option == '*' ? 4 : c.option - 'a';
        const StatFlagSet flags =
            c.option ? r.Options[(c.item - 1) * 5 + column].Flags : r.Items[c.item - 1].Flags;
        EXPECT_EQ(flags.Has(c.flag), c.raised)
            << FlagCode(c.flag) << " item " << c.item << (c.option ? c.option : ' ');
    }
}

// What cannot be computed is absent, never a made-up number.
TEST(StatisticsTest, DegenerateDataGiveAbsentValues) {
    // One subject: no SD, no groups, no correlation.
    CoreObjects one;
    const StatisticsResult single = Compute(one, "ab", {}, {"ac"}, 3);
    EXPECT_EQ(single.GroupSize, 0);
    ExpectValue(single.Test.Mean, 1, "mean of one");
    ExpectValue(single.Test.Median, 1, "median of one");
    for (OptionalValue v :
         {single.Test.Sd, single.Test.Skewness, single.Test.Kurtosis, single.Test.Kr20,
          single.Test.Kr21, single.Test.Kr20Lower, single.Test.Sem})
        EXPECT_FALSE(v.has_value());
    EXPECT_FALSE(single.Items[0].D.has_value());
    EXPECT_FALSE(single.Items[0].RPbis.has_value());
    EXPECT_FALSE(single.Items[0].RBis.has_value());  // p = 1
    EXPECT_FALSE(single.Options[0].PUpper.has_value());
    EXPECT_FALSE(single.Options[0].PLower.has_value());
    ExpectValue(single.Options[0].PMiddle, 1, "the one subject is in the middle");
    EXPECT_FALSE(single.Distribution.at(0).Z.has_value());

    // Every total the same: SD 0.
    CoreObjects flat;
    const StatisticsResult same = Compute(flat, "ab", {}, {"ac", "cb", "ac", "cb"}, 3);
    ExpectValue(same.Test.Sd, 0, "sd of equal totals");
    for (OptionalValue v :
         {same.Test.Skewness, same.Test.Kurtosis, same.Test.Kr20, same.Test.Kr21, same.Test.Sem,
          same.Items[0].RPbis, same.Distribution.at(0).Z, same.Distribution.at(0).T})
        EXPECT_FALSE(v.has_value());

    // One item: no KR-20 and no alpha if deleted; p of 0 and 1: no biserial.
    CoreObjects single_item;
    const StatisticsResult k1 = Compute(single_item, "a", {}, {"a", "b", "a", "c"}, 3);
    ExpectValue(k1.Test.Sd, 0.57735026918962573, "sd with one item");
    EXPECT_FALSE(k1.Test.Kr20.has_value());
    EXPECT_FALSE(k1.Test.Kr21.has_value());
    EXPECT_FALSE(k1.Items[0].AlphaIfDeleted.has_value());

    CoreObjects extremes;
    const StatisticsResult pq = Compute(extremes, "aab", {}, {"aac", "abc", "aac", "acc"}, 3);
    ExpectValue(pq.Items[0].P, 1, "p of an item all got right");
    ExpectValue(pq.Items[2].P, 0, "p of an item nobody got right");
    for (int k : {0, 2}) {
        EXPECT_FALSE(pq.Items[k].RPbis.has_value()) << k;
        EXPECT_FALSE(pq.Items[k].RBis.has_value()) << k;
        EXPECT_FALSE(pq.Items[k].RRest.has_value()) << k;
    }
    EXPECT_TRUE(pq.Items[1].RPbis.has_value());
    EXPECT_TRUE(pq.Test.Kr20.has_value());

    // No subject at all: a file's score list can be empty.
    CoreObjects none;
    FillRaw(none.Mentah, "ab", 2, {});
    none.Skor.JumButir = 2;
    const StatisticsResult empty = ComputeStatistics(none.Skor, none.Mentah);
    EXPECT_EQ(empty.Test.N, 0);
    EXPECT_FALSE(empty.Test.Mean.has_value());
    EXPECT_FALSE(empty.Items.at(1).P.has_value());
    EXPECT_FALSE(empty.Options.at(0).P.has_value());
    EXPECT_TRUE(empty.Distribution.empty());
    EXPECT_FALSE(none.Skor.IsUrutkanBerdSkor);  // left as the groups leave it
}

// Only a hand-edited file holds such scores.
TEST(StatisticsTest, ScoreRowsThatDoNotMatchTheRawAnswersAreAnError) {
    for (int urutanAwal : {-1, 3, 0}) {  // before, beyond, the other row's
        CoreObjects o;
        FillRaw(o.Mentah, "ab", 2, {"ab", "ba", "aa"});
        o.Skor.Calculate(o.Mentah, o.Analyses);
        SubjectScore row = o.Skor.Items(1);
        row.UrutanAwal = urutanAwal;
        o.Skor.List().Set(1, row);
        EXPECT_EQ(test::ErrorOf([&] { ComputeStatistics(o.Skor, o.Mentah); }), msg::kSkorTidakCocok)
            << urutanAwal;
    }
}

}  // namespace
}  // namespace nilara
