// The advice of the summary report: every rule of the table at the edges of
// its bands, and the item lines built from a real computation.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Fixtures.h"
#include "core/ItemAdvice.h"
#include "core/KopLaporan.h"
#include "core/Statistics.h"
#include "core/StatisticsTables.h"
#include "core/SummaryTables.h"

namespace nilara {
namespace {

struct AdviceCase {
    const char* what;
    std::optional<double> p, d;
    bool wrongKey = false;
    bool keyBeyond = false;
    char suggested = 0;
    const char* expected;  // AdviceText
};

// Edges are the figures the statistics compute: a share of whole numbers,
// which is the double nearest the edge written as a literal.
const AdviceCase kCases[] = {
    {"a wrong key comes before a good D", 0.5, 0.5, true, false, 'c',
     "kunci mungkin salah \u2192 C"},
    {"a wrong key comes before a poor D", 0.5, -0.4, true, false, 'b',
     "kunci mungkin salah \u2192 B"},
    {"a key beyond the options, none suggested", 0.0, 0.0, false, true, 0, "kunci mungkin salah"},
    {"no D", 0.5, std::nullopt, false, false, 0, ""},
    {"no p", std::nullopt, 0.5, false, false, 0, ""},
    {"negative D", 0.5, -0.2, false, false, 0, "dibuang"},
    {"D just below 0.20", 0.5, 0.1999, false, false, 0, "dibuang"},
    {"D of 0.20", 0.5, 2.0 / 10, false, false, 0, "direvisi"},
    {"D just below 0.30", 0.5, 29.0 / 100, false, false, 0, "direvisi"},
    {"D of 0.30, p moderate", 0.5, 3.0 / 10, false, false, 0, "diterima"},
    {"D of 0.30, p of 0.30 (hard)", 3.0 / 10, 3.0 / 10, false, false, 0, "direvisi"},
    {"D of 0.30, p just above 0.30", 31.0 / 100, 3.0 / 10, false, false, 0, "diterima"},
    {"D of 0.30, p of 0.70 (moderate)", 7.0 / 10, 3.0 / 10, false, false, 0, "diterima"},
    {"D of 0.30, p just above 0.70", 71.0 / 100, 3.0 / 10, false, false, 0, "direvisi"},
    {"D just below 0.40, p easy", 0.8, 39.0 / 100, false, false, 0, "direvisi"},
    {"D of 0.40, p easy", 0.8, 4.0 / 10, false, false, 0, "diterima"},
    {"D of 0.40, p hard", 0.1, 4.0 / 10, false, false, 0, "diterima"},
    {"D of 1", 0.5, 1.0, false, false, 0, "diterima"},
};

class AdviceRulesTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceRulesTest, GivesTheAdviceOfTheFirstRuleThatApplies) {
    const AdviceCase& c = GetParam();
    ItemStatistics item;
    item.Item = 1;
    item.P = c.p;
    item.D = c.d;
    item.SuggestedKey = c.suggested;
    if (c.wrongKey) item.Flags.Add(StatFlag::WrongKey);
    if (c.keyBeyond) item.Flags.Add(StatFlag::KeyBeyondOptions);
    EXPECT_EQ(AdviceText(AdviseItem(item)), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Bands, AdviceRulesTest, ::testing::ValuesIn(kCases));

TEST(AdviceRulesTest, EveryRuleSaysWhenItAppliesWithItsFigures) {
    ASSERT_FALSE(AdviceRules().empty());
    for (const AdviceRule& rule : AdviceRules()) {
        const std::string text = AdviceRuleText(rule, ',');
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    }
    EXPECT_EQ(AdviceRuleText(AdviceRules()[4], ','), "D 0,20 sampai di bawah 0,30: direvisi");
    EXPECT_EQ(AdviceRuleText(AdviceRules()[3], '.'), "D di bawah 0.20: dibuang");
    // The last rule takes whatever is left, so every item with p and D is advised.
    ItemStatistics any;
    any.P = 0.5;
    any.D = 0.5;
    EXPECT_TRUE(AdviceRules().back().applies(any));
}

TEST(SummaryTablesTest, HoldTheHeadingTheTestInBriefAndALinePerItem) {
    test::CoreObjects o;
    // The key "abcda" is wrong on item 5: the able subjects choose b.
    test::FillRaw(o.Mentah, "abcda", 4,
                  {"abcdb", "abcdb", "abcab", "abDdb", "accda", "bbc*b", "adcba", "cbada", "aabcc",
                   "bc*aa", "", "da"});
    o.Skor.Calculate(o.Mentah, o.Analyses);
    StatisticsResult stats = ComputeStatistics(o.Skor, o.Mentah);
    TKopLaporan kop;
    kop.Sekolah = "SMA Negeri 1 Bandung";
    kop.Guru = "Bu Sari";

    for (const bool tablesFilled : {false, true}) {
        if (tablesFilled) stats.Tables = BuildStatisticsTables(stats);
        const std::vector<ResultTable> tables = BuildSummaryTables(kop, stats);
        ASSERT_EQ(tables.size(), 3u);

        const ResultTable& heading = tables[kSummaryHeadingTable];
        ASSERT_TRUE(heading.Record);
        ASSERT_EQ(heading.RowCount(), 1u);
        EXPECT_EQ(std::get<std::string>(heading.Rows[0][heading.ColumnIndex("sekolah")]),
                  "SMA Negeri 1 Bandung");
        EXPECT_EQ(std::get<std::string>(heading.Rows[0][heading.ColumnIndex("guru")]), "Bu Sari");
        EXPECT_EQ(std::get<std::string>(heading.Rows[0][heading.ColumnIndex("kelas")]), "");

        const ResultTable& test = tables[kSummaryTestTable];
        ASSERT_TRUE(test.Record);
        std::vector<std::string> keys;
        for (const TableColumn& column : test.Columns) keys.push_back(column.Key);
        EXPECT_EQ(keys, (std::vector<std::string>{"N", "k", "mean", "sd", "kr20", "kr20_ci95_lower",
                                                  "kr20_ci95_upper", "sem"}));
        ASSERT_EQ(test.RowCount(), 1u);
        EXPECT_EQ(std::get<long long>(test.Rows[0][0]), 12);
        EXPECT_EQ(std::get<double>(test.Rows[0][test.ColumnIndex("kr20")]), *stats.Test.Kr20);
        EXPECT_EQ(std::get<double>(test.Rows[0][test.ColumnIndex("kr20_ci95_upper")]),
                  *stats.Test.Kr20Upper);
        EXPECT_EQ(test.Columns[test.ColumnIndex("kr20_ci95_lower")].PairKey, "kr20_ci95");

        const ResultTable& items = tables[kSummaryItemTable];
        ASSERT_EQ(items.RowCount(), 5u);
        const int advice = items.ColumnIndex("advice_text"), code = items.ColumnIndex("advice");
        const int d = items.ColumnIndex("d"), p = items.ColumnIndex("p");
        ASSERT_GE(advice, 0);
        for (size_t i = 0; i < 5; ++i) {
            const ItemStatistics& item = stats.Items[i];
            EXPECT_EQ(std::get<long long>(items.Rows[i][0]), static_cast<long long>(i + 1));
            EXPECT_EQ(std::get<double>(items.Rows[i][d]), *item.D) << i + 1;
            EXPECT_EQ(std::get<double>(items.Rows[i][p]), *item.P) << i + 1;
            EXPECT_EQ(std::get<std::string>(items.Rows[i][advice]), AdviceText(AdviseItem(item)))
                << i + 1;
        }
        EXPECT_EQ(std::get<std::string>(items.Rows[4][advice]), "kunci mungkin salah \u2192 B");
        EXPECT_EQ(std::get<std::string>(items.Rows[4][code]), "check_key");
    }
}

}  // namespace
}  // namespace nilara
