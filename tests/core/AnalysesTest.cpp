#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Fixtures.h"
#include "core/Groups.h"
#include "core/NumberText.h"

namespace nilara {
namespace {

using test::AddScoreRow;
using test::ErrorOf;
using test::FillRaw;
using test::FillScores;

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<int> RawPositions(const TDataSkor& scores) {
    std::vector<int> positions;
    for (int k = 0; k < scores.Count(); ++k) positions.push_back(scores.Items(k).UrutanAwal);
    return positions;
}

// Answer strings from per-item columns: subject s answers item k with
// columns[k][s].
std::vector<std::string> FromColumns(const std::vector<std::string>& columns) {
    std::vector<std::string> answers(columns.at(0).size());
    for (const std::string& column : columns)
        for (size_t s = 0; s < column.size(); ++s) answers[s] += column[s];
    return answers;
}

// ---- Upper and lower groups ------------------------------------------------

TEST(GroupsTest, GroupSizeIs27PercentRoundedHalfToEven) {
    const struct {
        int subjects, size;
    } cases[] = {{0, 0},    {1, 0},    {2, 1},    {3, 1},    {5, 1},     {6, 2},
                 {9, 2},    {10, 3},   {12, 3},   {13, 4},   {16, 4},    {17, 5},
                 {20, 5},   {30, 8},   {32, 9},   {40, 11},  {50, 14},   {100, 27},
                 {119, 32}, {150, 40}, {250, 68}, {350, 94}, {450, 122}, {10'000'000, 2'700'000}};
    for (const auto& c : cases) EXPECT_EQ(GroupSize(c.subjects), c.size) << c.subjects;
}

TEST(GroupsTest, SelectGroupsSortsByScoreWithEarlierSubjectsFirstOnTies) {
    TDataSkor two;
    AddScoreRow(two, 0, 3);
    AddScoreRow(two, 1, 5);
    EXPECT_EQ(SelectGroups(two), 1);
    EXPECT_TRUE(two.IsUrutkanBerdSkor);
    EXPECT_EQ(RawPositions(two), (std::vector<int>{1, 0}));  // upper: 5, lower: 3

    TDataSkor four;
    for (double score : {7, 9, 7, 7}) AddScoreRow(four, four.Count(), score);
    EXPECT_EQ(SelectGroups(four), 1);
    // Upper group position 0 is the 9; the lower group is the last of the 7s.
    EXPECT_EQ(RawPositions(four), (std::vector<int>{1, 0, 2, 3}));
}

TEST(GroupsTest, AListAlreadyMarkedAsSortedIsNotSortedAgain) {
    TDataSkor scores;
    AddScoreRow(scores, 0, 3);
    AddScoreRow(scores, 1, 5);
    scores.IsUrutkanBerdSkor = true;
    EXPECT_EQ(SelectGroups(scores), 1);
    EXPECT_EQ(RawPositions(scores), (std::vector<int>{0, 1}));
}

// ---- Discrimination --------------------------------------------------------

TEST(DataPembedaTest, CountsRightAnswersInTheUpperAndLowerGroup) {
    // Ten subjects in raw order; by score the upper three are raw positions
    // 1, 3, 5 and the lower three 0, 4, 7. The middle four get right answers
    // too, which must not count.
    const struct {
        double score;
        const char* marks;
    } subjects[] = {{2, "-1-"}, {9, "11-"}, {4, "--1"}, {8, "1--"}, {1, "-1-"},
                    {7, "1--"}, {3, "--1"}, {0, "---"}, {5, "1-1"}, {6, "-11"}};
    TDataSkor scores;
    scores.JumButir = 3;
    for (const auto& s : subjects) AddScoreRow(scores, scores.Count(), s.score, s.marks);

    TDataPembeda pembeda;
    pembeda.Reset();
    pembeda.Calculate(scores);
    EXPECT_EQ(pembeda.JumKel, 3);
    EXPECT_FALSE(pembeda.NeedsRecalc);
    EXPECT_TRUE(scores.IsUrutkanBerdSkor);
    EXPECT_EQ(RawPositions(scores), (std::vector<int>{1, 3, 5, 9, 8, 2, 6, 0, 4, 7}));

    const struct {
        double upper, lower, beda, index;
    } expected[] = {{3, 0, 3, 100}, {1, 2, -1, -100.0 / 3.0}, {0, 0, 0, 0}};
    ASSERT_EQ(pembeda.Count(), 3);
    for (int k = 0; k < 3; ++k) {
        const TItemPembeda& row = pembeda.Items(k);
        EXPECT_EQ(row.NoButir, k + 1);
        EXPECT_EQ(row.KelAtas, expected[k].upper) << k;
        EXPECT_EQ(row.KelBawah, expected[k].lower) << k;
        EXPECT_EQ(row.Beda, expected[k].beda) << k;
        EXPECT_NEAR(row.IndeksDP, expected[k].index, 1e-12) << k;
    }
}

TEST(DataPembedaTest, OneRightAnswerDifferenceOver32IsExactly3125) {
    // 119 subjects give groups of 32; only the first subject is right.
    std::vector<std::string> marks(119, "-");
    marks[0] = "1";
    TDataSkor scores;
    FillScores(scores, 1, marks);
    TDataPembeda pembeda;
    pembeda.Calculate(scores);
    EXPECT_EQ(pembeda.JumKel, 32);
    ASSERT_EQ(pembeda.Count(), 1);
    EXPECT_EQ(pembeda.Items(0).IndeksDP, 3.125);
    EXPECT_EQ(FormatFixed(pembeda.Items(0).IndeksDP, 4, 2), "3.13");
}

TEST(DataPembedaTest, NoGroupFailsWithoutTouchingAnything) {
    for (int subjects : {0, 1}) {
        TDataSkor scores;
        scores.JumButir = 2;
        for (int s = 0; s < subjects; ++s) AddScoreRow(scores, s, 1, "1-");
        TDataPembeda pembeda;
        pembeda.Reset();
        EXPECT_EQ(ErrorOf([&] { pembeda.Calculate(scores); }),
                  "Maaf, daya pembeda tidak bisa dihitung karena jumlah subyek kelompok = 0");
        EXPECT_EQ(pembeda.Count(), 0);
        EXPECT_TRUE(pembeda.NeedsRecalc);
        EXPECT_FALSE(scores.IsUrutkanBerdSkor);
        EXPECT_EQ(scores.Count(), subjects);
    }
}

// ---- Difficulty -------------------------------------------------------------

struct DifficultyCase {
    int subjects;
    int right;
    double percent;
    const char* band;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << c.right << " of " << c.subjects;
}

class DifficultyTest : public testing::TestWithParam<DifficultyCase> {};

// The percentage is formed in extended precision, so 3 of 10 is exactly 30
// (in doubles 0.3 * 100 is just above 30 and would fall into the next band).
TEST_P(DifficultyTest, PercentOfAllSubjectsAndItsBand) {
    const DifficultyCase& c = GetParam();
    std::vector<std::string> marks(c.subjects, "-");
    for (int s = 0; s < c.right; ++s) marks[s] = "1";
    TDataSkor scores;
    FillScores(scores, 1, marks);
    TDataKesukaran kesukaran;
    kesukaran.Reset();
    kesukaran.Calculate(scores);
    ASSERT_EQ(kesukaran.Count(), 1);
    const TItemKesukaran& row = kesukaran.Items(0);
    EXPECT_EQ(row.NoButir, 1);
    EXPECT_EQ(row.JmlBetul, c.right);
    EXPECT_EQ(row.TktKesukaran, c.percent);
    EXPECT_EQ(row.Tafsiran, c.band);
    EXPECT_FALSE(kesukaran.NeedsRecalc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifficultyTest,
    testing::Values(DifficultyCase{20, 3, 15, "Sangat Sukar"}, DifficultyCase{20, 4, 20, "Sukar"},
                    DifficultyCase{10, 3, 30, "Sukar"}, DifficultyCase{100, 31, 31, "Sedang"},
                    DifficultyCase{200, 61, 30.5, "Sedang"}, DifficultyCase{10, 7, 70, "Sedang"},
                    DifficultyCase{200, 141, 70.5, "Mudah"}, DifficultyCase{20, 17, 85, "Mudah"},
                    DifficultyCase{20, 18, 90, "Sangat Mudah"},
                    DifficultyCase{7, 0, 0, "Sangat Sukar"},
                    DifficultyCase{7, 7, 100, "Sangat Mudah"},
                    DifficultyCase{32, 1, 3.125, "Sangat Sukar"}));

TEST(DataKesukaranTest, EachBoundaryBelongsToTheLowerBand) {
    const struct {
        double percent;
        const char* band;
    } cases[] = {{0, "Sangat Sukar"},
                 {15, "Sangat Sukar"},
                 {std::nextafter(15.0, kInf), "Sukar"},
                 {30, "Sukar"},
                 {std::nextafter(30.0, kInf), "Sedang"},
                 {70, "Sedang"},
                 {std::nextafter(70.0, kInf), "Mudah"},
                 {85, "Mudah"},
                 {std::nextafter(85.0, kInf), "Sangat Mudah"},
                 {100, "Sangat Mudah"}};
    for (const auto& c : cases) EXPECT_STREQ(DifficultyBand(c.percent), c.band) << c.percent;
}

TEST(DataKesukaranTest, NoSubjectsFailsButNoItemsGivesNoRows) {
    TDataSkor scores;
    scores.JumButir = 2;
    TDataKesukaran kesukaran;
    EXPECT_EQ(ErrorOf([&] { kesukaran.Calculate(scores); }), "Invalid floating point operation");

    TDataKesukaran none;
    scores.JumButir = 0;
    EXPECT_EQ(ErrorOf([&] { none.Calculate(scores); }), "");
    EXPECT_EQ(none.Count(), 0);
}

// ---- Distractors ------------------------------------------------------------

struct OptionExpectation {
    int item;
    int option;
    int chosen;
    double index;
    const char* mark;
};

void ExpectOptions(const TDataPengecoh& pengecoh, const std::vector<OptionExpectation>& options) {
    for (const OptionExpectation& e : options) {
        SCOPED_TRACE("item " + std::to_string(e.item) + " option " +
                     std::string(1, static_cast<char>('a' + e.option)));
        const TitemPengecoh& row = pengecoh.Items(e.item - 1);
        EXPECT_EQ(row.JmlPemilih.at(e.option), e.chosen);
        EXPECT_EQ(row.Tanda.at(e.option), e.mark);
        if (std::isnan(e.index))
            EXPECT_TRUE(std::isnan(row.IndeksPengecoh.at(e.option)));
        else
            EXPECT_NEAR(row.IndeksPengecoh.at(e.option), e.index, 1e-9);
    }
}

constexpr double kNoIndex = std::numeric_limits<double>::quiet_NaN();

TEST(DataPengecohTest, ThirteenSubjectsShareThreeChoicesPerDistractor) {
    // One right answer each, so E = 12 / 4 = 3.
    TDataMentah raw;
    FillRaw(raw, "aa", 5, FromColumns({"abbbccccdde**", "accccccc#####"}));
    TDataPengecoh pengecoh;
    pengecoh.Reset();
    pengecoh.Calculate(raw);
    ASSERT_EQ(pengecoh.Count(), 2);
    EXPECT_EQ(pengecoh.Items(0).NoButir, 1);
    EXPECT_EQ(pengecoh.Items(1).NoButir, 2);
    EXPECT_EQ(pengecoh.Items(0).JmlBetul, 1);
    EXPECT_EQ(pengecoh.Items(1).JmlBetul, 1);
    EXPECT_EQ(pengecoh.Items(0).JmlKosong, 2);
    EXPECT_EQ(pengecoh.Items(1).JmlKosong, 0);  // empty cells are not blanks here
    ExpectOptions(pengecoh, {{1, 0, 1, kNoIndex, "**"},
                             {1, 1, 3, 100, "++"},
                             {1, 2, 4, 400.0 / 3.0, "+"},
                             {1, 3, 2, 200.0 / 3.0, "+"},
                             {1, 4, 1, 100.0 / 3.0, "-"},
                             {2, 0, 1, kNoIndex, "**"},
                             {2, 1, 0, 0, "--"},
                             {2, 2, 7, 700.0 / 3.0, "---"},
                             {2, 3, 0, 0, "--"},
                             {2, 4, 0, 0, "--"}});
}

TEST(DataPengecohTest, SeventeenSubjectsHitEveryBandBoundary) {
    // One right answer each, so E = 16 / 4 = 4.
    TDataMentah raw;
    FillRaw(raw, "aaa", 5,
            FromColumns({"abbbcccccdee*****", "abbbbbbccccccceee", "abbbbbbbbcccccccc"}));
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    ASSERT_EQ(pengecoh.Count(), 3);
    EXPECT_EQ(pengecoh.Items(0).JmlKosong, 5);
    ExpectOptions(pengecoh, {{1, 1, 3, 75, "+"},
                             {1, 2, 5, 125, "++"},
                             {1, 3, 1, 25, "--"},
                             {1, 4, 2, 50, "-"},
                             {2, 1, 6, 150, "+"},
                             {2, 2, 7, 175, "-"},
                             {2, 3, 0, 0, "--"},
                             {2, 4, 3, 75, "+"},
                             {3, 1, 8, 200, "--"},
                             {3, 2, 8, 200, "--"}});
}

TEST(DataPengecohTest, MarkBandsIncludeTheirUpperBound) {
    const struct {
        double index;
        const char* mark;
    } cases[] = {{0, "--"},        {25, "--"},         {25.000001, "-"},  {50, "-"},
                 {50.000001, "+"}, {75, "+"},          {75.000001, "++"}, {100, "++"},
                 {125, "++"},      {125.000001, "+"},  {150, "+"},        {150.000001, "-"},
                 {175, "-"},       {175.000001, "--"}, {200, "--"},       {200.000001, "---"},
                 {1000, "---"}};
    for (const auto& c : cases) EXPECT_STREQ(DistractorMark(c.index), c.mark) << c.index;
}

TEST(DataPengecohTest, AllRightLeavesDistractorsWithoutIndex) {
    TDataMentah raw;
    FillRaw(raw, "b", 4, {"b", "B", "b"});
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    EXPECT_EQ(pengecoh.Items(0).JmlBetul, 3);
    ExpectOptions(pengecoh, {{1, 0, 0, kNoIndex, ""},
                             {1, 1, 3, kNoIndex, "**"},
                             {1, 2, 0, kNoIndex, ""},
                             {1, 3, 0, kNoIndex, ""}});
}

TEST(DataPengecohTest, LetterCaseIsIgnoredOnBothSides) {
    TDataMentah raw;
    FillRaw(raw, "B", 3, {"b", "B", "c", "C", "a"});
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    EXPECT_EQ(pengecoh.Items(0).JmlBetul, 2);
    // E = 3 / 2.
    ExpectOptions(
        pengecoh,
        {{1, 0, 1, 200.0 / 3.0, "+"}, {1, 1, 2, kNoIndex, "**"}, {1, 2, 2, 400.0 / 3.0, "+"}});
}

TEST(DataPengecohTest, EmptyRowsEmptyKeyCellsAndStrayLetters) {
    // Item 1 has an empty key cell; "c" is beyond the two options; the third
    // subject left the whole row empty.
    TDataMentah raw;
    FillRaw(raw, "#a", 2, {"#a", "ab", "", "cb"});
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    ASSERT_EQ(pengecoh.Count(), 2);
    EXPECT_EQ(pengecoh.Items(0).JmlBetul, 1);  // the empty cell matched the empty key cell
    EXPECT_EQ(pengecoh.Items(0).JmlKosong, 1);
    EXPECT_EQ(pengecoh.Items(1).JmlBetul, 1);
    EXPECT_EQ(pengecoh.Items(1).JmlKosong, 1);
    // E = 3 on both items.
    ExpectOptions(pengecoh, {{1, 0, 1, 100.0 / 3.0, "-"},
                             {1, 1, 0, 0, "--"},
                             {2, 0, 1, kNoIndex, "**"},
                             {2, 1, 2, 200.0 / 3.0, "+"}});
}

TEST(DataPengecohTest, NoSubjectsStillMarksTheKey) {
    TDataMentah raw;
    FillRaw(raw, "c", 3, {});
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    ExpectOptions(pengecoh,
                  {{1, 0, 0, kNoIndex, ""}, {1, 1, 0, kNoIndex, ""}, {1, 2, 0, kNoIndex, "**"}});
}

TEST(DataPengecohTest, OneOptionDividesByZeroUnlessTheKeyIsA) {
    const struct {
        const char* key;
        std::vector<std::string> answers;
        const char* error;
    } cases[] = {{"*", {"a", "*"}, "Floating point division by zero"},
                 {"#", {"a", "b"}, "Floating point division by zero"},
                 {"*", {"*", "*"}, "Invalid floating point operation"},
                 {"a", {"a", "*"}, ""}};
    for (const auto& c : cases) {
        TDataMentah raw;
        FillRaw(raw, c.key, 1, c.answers);
        TDataPengecoh pengecoh;
        EXPECT_EQ(ErrorOf([&] { pengecoh.Calculate(raw); }), c.error) << c.key;
    }
    TDataMentah raw;
    FillRaw(raw, "a", 1, {"a", "*"});
    TDataPengecoh pengecoh;
    pengecoh.Calculate(raw);
    EXPECT_EQ(pengecoh.Items(0).JmlKosong, 1);
    ExpectOptions(pengecoh, {{1, 0, 1, kNoIndex, "**"}});
}

// ---- Item-total correlation -------------------------------------------------

TEST(DataKorelasiButirTest, TheTableRowIsTheFirstWithEnoughDegreesOfFreedom) {
    const struct {
        int subjects, df;
        double r01, r05;
    } cases[] = {{0, 10, 0.708, 0.576},    {5, 10, 0.708, 0.576},    {12, 10, 0.708, 0.576},
                 {13, 15, 0.606, 0.482},   {17, 15, 0.606, 0.482},   {18, 20, 0.549, 0.423},
                 {42, 40, 0.393, 0.304},   {102, 100, 0.254, 0.195}, {127, 125, 0.228, 0.174},
                 {128, 150, 0.208, 0.159}, {152, 150, 0.208, 0.159}, {400, 150, 0.208, 0.159}};
    for (const auto& c : cases) {
        const SignificanceRow& row = SignificanceRowFor(c.subjects);
        EXPECT_EQ(row.Df, c.df) << c.subjects;
        EXPECT_EQ(row.R01, c.r01) << c.subjects;
        EXPECT_EQ(row.R05, c.r05) << c.subjects;
    }
}

TEST(DataKorelasiButirTest, ACriticalValueCountsAsReached) {
    const SignificanceRow& row = SignificanceRowFor(12);
    const struct {
        double r;
        const char* verdict;
    } cases[] = {{1, "Sangat Signifikan"},
                 {0.708, "Sangat Signifikan"},
                 {0.7079, "Signifikan"},
                 {0.576, "Signifikan"},
                 {0.5759, "-"},
                 {0, "-"},
                 {-0.9, "-"},
                 {kNoIndex, "NAN"}};
    for (const auto& c : cases) EXPECT_STREQ(SignificanceOf(c.r, row), c.verdict) << c.r;
}

TEST(DataKorelasiButirTest, PointBiserialCorrelationWithTheTotal) {
    // Totals 2, 2, 1, 0. Item 1: sums X 1, Y 5, Y^2 9, XY 1 give
    // (4 - 5) / sqrt(3 * 11). Items 2 and 3: X 2, XY 4 give 6 / sqrt(4 * 11).
    TDataSkor scores;
    FillScores(scores, 3, {"-11", "-11", "1--", "---"});
    TDataKorelasiButir korelasi;
    korelasi.Calculate(scores);
    ASSERT_EQ(korelasi.Count(), 3);
    const struct {
        double r;
        const char* verdict;
    } expected[] = {{-1 / std::sqrt(33.0), "-"},
                    {6 / std::sqrt(44.0), "Sangat Signifikan"},
                    {6 / std::sqrt(44.0), "Sangat Signifikan"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(korelasi.Items(k).ItemNumber, k + 1);
        EXPECT_NEAR(korelasi.Items(k).Correlation, expected[k].r, 1e-14) << k;
        EXPECT_EQ(korelasi.Items(k).Significance, expected[k].verdict) << k;
    }
}

TEST(DataKorelasiButirTest, TheVerdictUsesTheRowForTheNumberOfSubjects) {
    // Two uncorrelated items of equal variance: each correlates 1/sqrt(2) =
    // 0.7071 with the total, below 0.708 for 12 subjects; the same data twice
    // over (24 subjects, row 25) keep the coefficient but reach 0.496.
    std::vector<std::string> marks;
    for (const char* m : {"11", "1-", "-1", "--"}) marks.insert(marks.end(), 3, m);
    for (int copies : {1, 2}) {
        std::vector<std::string> all;
        for (int c = 0; c < copies; ++c) all.insert(all.end(), marks.begin(), marks.end());
        TDataSkor scores;
        FillScores(scores, 2, all);
        TDataKorelasiButir korelasi;
        korelasi.Calculate(scores);
        ASSERT_EQ(korelasi.Count(), 2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(korelasi.Items(k).Correlation, std::sqrt(0.5), 1e-14);
            EXPECT_EQ(korelasi.Items(k).Significance,
                      copies == 1 ? "Signifikan" : "Sangat Signifikan");
        }
    }
}

TEST(DataKorelasiButirTest, NoVarianceGivesNan) {
    const struct {
        const char* name;
        int items;
        std::vector<std::string> marks;
        std::vector<bool> nan;  // per item
    } cases[] = {
        // Two subjects: item 1 separates them exactly (r = 1), item 2 is right
        // for both.
        {"AllRight", 2, {"11", "-1"}, {false, true}},
        {"NobodyRight", 2, {"1-", "--"}, {false, true}},
        {"EqualTotals", 2, {"1-", "-1"}, {true, true}},
        {"NoSubjects", 3, {}, {true, true, true}},
        {"NoItems", 0, {"", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDataSkor scores;
        FillScores(scores, c.items, c.marks);
        TDataKorelasiButir korelasi;
        korelasi.Calculate(scores);
        ASSERT_EQ(korelasi.Count(), static_cast<int>(c.nan.size()));
        for (int k = 0; k < korelasi.Count(); ++k) {
            const TitemKorelasiButir& row = korelasi.Items(k);
            if (c.nan[k]) {
                EXPECT_TRUE(std::isnan(row.Correlation)) << k;
                EXPECT_EQ(row.Significance, "NAN") << k;
            } else {
                EXPECT_EQ(row.Correlation, 1.0) << k;
                EXPECT_EQ(row.Significance, "Sangat Signifikan") << k;
            }
        }
    }
}

TEST(DataKorelasiButirTest, CalculateAppendsAndNeverClearsTheFlag) {
    TDataSkor scores;
    FillScores(scores, 2, {"11", "-1", "1-"});
    TDataKorelasiButir korelasi;
    EXPECT_FALSE(korelasi.NeedsRecalc);
    korelasi.Reset();
    korelasi.Calculate(scores);
    korelasi.Calculate(scores);
    ASSERT_EQ(korelasi.Count(), 4);
    EXPECT_EQ(korelasi.Items(2).ItemNumber, 1);
    EXPECT_EQ(korelasi.Items(3).ItemNumber, 2);
    EXPECT_TRUE(korelasi.NeedsRecalc);
    korelasi.Reset();
    EXPECT_EQ(korelasi.Count(), 0);
    EXPECT_TRUE(korelasi.NeedsRecalc);
}

// ---- Split-half reliability -------------------------------------------------

// The per-item sums over the score list: counted in byte counters and, for
// whole scores, per run of equal scores; they must equal the sums taken row
// by row in list order, bit for bit, on every side of those shortcuts.
struct ItemSumsCase {
    const char* name;
    int rows;
    double (*score)(int row);
};

void PrintTo(const ItemSumsCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemSumsTest : public ::testing::TestWithParam<ItemSumsCase> {};

TEST_P(ItemSumsTest, EqualTheSumsInListOrder) {
    const ItemSumsCase& c = GetParam();
    constexpr int kItems = 37;
    TDataSkor scores;
    scores.JumButir = kItems;
    for (int r = 0; r < c.rows; ++r) {
        std::string marks;
        for (int k = 0; k < kItems; ++k) marks += (r * 7 + k * k) % 3 == 0 ? '1' : '-';
        if (r % 50 == 7) marks.resize(kItems / 2);  // a short string now and then
        AddScoreRow(scores, r, c.score(r), marks);
    }
    double sumY = 0, sumY2 = 0;
    std::vector<std::uint32_t> right(kItems, 0);
    std::vector<double> sumYRight(kItems, 0);
    for (int r = 0; r < c.rows; ++r) {
        const SubjectScore row = scores.Items(r);
        sumY += row.SkorAkhir;
        sumY2 += row.SkorAkhir * row.SkorAkhir;
        for (int k = 0; k < kItems; ++k) {
            if (IsRight(row.SkorButir, k)) {
                ++right[k];
                sumYRight[k] += row.SkorAkhir;
            }
        }
    }
    const RightAnswerSums sums = SumRightAnswers(scores);
    EXPECT_EQ(sums.SumY, sumY);
    EXPECT_EQ(sums.SumY2, sumY2);
    EXPECT_EQ(sums.Right, right);
    EXPECT_EQ(sums.SumYRight, sumYRight);
    const std::vector<long long> counted = RightAnswersPerItem(scores, 0, c.rows);
    EXPECT_EQ(std::vector<long long>(right.begin(), right.end()), counted);
    // A range that starts and ends inside the list.
    const std::vector<long long> inner = RightAnswersPerItem(scores, 1, c.rows - 1);
    for (int k = 0; k < kItems; ++k) {
        const long long outer =
            IsRight(scores.Items(0).SkorButir, k) + IsRight(scores.Items(c.rows - 1).SkorButir, k);
        EXPECT_EQ(inner[k] + outer, counted[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, ItemSumsTest,
    ::testing::Values(
        // 600 equal scores: one run over several full byte counters.
        ItemSumsCase{"OneLongRun", 600, [](int) { return 12.0; }},
        ItemSumsCase{"RunsOfScoreOrder", 1000, [](int r) { return 40.0 - r / 97; }},
        ItemSumsCase{"ScoreChangesEveryRow", 700, [](int r) { return double(r % 11) - 3; }},
        // Not whole numbers, or too large to add exactly: summed in order.
        ItemSumsCase{"FractionalScores", 700, [](int r) { return 0.1 * (r % 13); }},
        ItemSumsCase{"ScoresBeyondExactSums", 300,
                     [](int r) { return 4503599627370497.0 + r % 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataReliabilitasTest, OddAndEvenHalvesPerSubject) {
    TDataSkor scores;
    FillScores(scores, 4, {"1111", "11-*", "----"});
    TDataReliabilitas rel;
    EXPECT_EQ(rel.OrderNumber, 2);
    EXPECT_TRUE(rel.NeedsRecalc);
    rel.Calculate(scores);
    EXPECT_FALSE(rel.NeedsRecalc);
    ASSERT_EQ(rel.Count(), 3);
    const double half[] = {2, 1, 0};
    for (int s = 0; s < 3; ++s) {
        const TItemReliabilitas& row = rel.Items(s);
        EXPECT_EQ(row.SubjectName, scores.Items(s).Nama);
        EXPECT_EQ(row.OddScore, half[s]);
        EXPECT_EQ(row.EvenScore, half[s]);
        EXPECT_EQ(row.TotalScore, 2 * half[s]);
        EXPECT_EQ(row.OddSquared, half[s] * half[s]);
        EXPECT_EQ(row.EvenSquared, half[s] * half[s]);
        EXPECT_EQ(row.OddTimesEven, half[s] * half[s]);
    }
    EXPECT_EQ(rel.CorrelationXY, 1.0);
    EXPECT_EQ(rel.Reliability, 1.0);

    // Five items: 1, 3, 5 are the odd half, 2 and 4 the even one.
    TDataSkor five;
    FillScores(five, 5, {"1-1-1", "-1-1-", "1111-"});
    TDataReliabilitas rel5;
    rel5.Calculate(five);
    const double odd[] = {3, 0, 2}, even[] = {0, 2, 2};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(rel5.Items(s).OddScore, odd[s]) << s;
        EXPECT_EQ(rel5.Items(s).EvenScore, even[s]) << s;
    }
}

struct ReliabilityCase {
    const char* name;
    int items;
    std::vector<std::string> marks;
    double correlation;  // NaN: cannot be computed
    double reliability;
};

void PrintTo(const ReliabilityCase& c, std::ostream* os) {
    *os << c.name;
}

class SpearmanBrownTest : public testing::TestWithParam<ReliabilityCase> {};

TEST_P(SpearmanBrownTest, StepsTheHalfCorrelationUpToTheWholeTest) {
    const ReliabilityCase& c = GetParam();
    TDataSkor scores;
    FillScores(scores, c.items, c.marks);
    TDataReliabilitas rel;
    rel.Calculate(scores);
    EXPECT_EQ(rel.Count(), static_cast<int>(c.marks.size()));
    if (std::isnan(c.correlation))
        EXPECT_TRUE(std::isnan(rel.CorrelationXY)) << rel.CorrelationXY;
    else
        EXPECT_DOUBLE_EQ(rel.CorrelationXY, c.correlation);
    if (std::isnan(c.reliability))
        EXPECT_TRUE(std::isnan(rel.Reliability)) << rel.Reliability;
    else
        EXPECT_DOUBLE_EQ(rel.Reliability, c.reliability);
}

// Two-item tests give half scores A (item 1) and B (item 2) of 0 or 1. With
// eight subjects, four right on each half, r = (8 * sum AB - 16) / 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpearmanBrownTest,
    testing::Values(
        ReliabilityCase{
            "Half", 2, {"11", "11", "11", "1-", "-1", "--", "--", "--"}, 0.5, 2.0 / 3.0},
        ReliabilityCase{
            "MinusHalf", 2, {"11", "1-", "1-", "1-", "-1", "-1", "-1", "--"}, -0.5, -2.0},
        ReliabilityCase{"Zero", 2, {"11", "-1", "1-", "--"}, 0.0, 0.0},
        ReliabilityCase{"MinusOne", 2, {"1-", "-1"}, -1.0, kNoIndex},
        ReliabilityCase{"OneItem", 1, {"1", "-", "1"}, kNoIndex, kNoIndex},
        ReliabilityCase{"NoSubjects", 4, {}, kNoIndex, kNoIndex}),
    [](const testing::TestParamInfo<ReliabilityCase>& info) { return info.param.name; });

TEST(DataReliabilitasTest, TotalsMatchTheRawScoresAndResetClears) {
    test::CoreObjects app;
    FillRaw(app.Mentah, "abcde", 5, {"abcde", "aBxd*", "", "edcba", "a#c#e"});
    app.Skor.Calculate(app.Mentah, app.Analyses);
    app.Skor.IsUrutkanBerdSkor = true;
    app.Skor.Sort(false);
    app.Reliabilitas.Reset();
    app.Reliabilitas.Calculate(app.Skor);
    ASSERT_EQ(app.Reliabilitas.Count(), 5);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(app.Reliabilitas.Items(s).TotalScore, app.Skor.Items(s).SkorAkhir) << s;
        EXPECT_EQ(app.Reliabilitas.Items(s).SubjectName, app.Skor.Items(s).Nama) << s;
    }

    // Calculate appends; Reset empties and zeroes.
    app.Reliabilitas.Calculate(app.Skor);
    EXPECT_EQ(app.Reliabilitas.Count(), 10);
    app.Reliabilitas.Reset();
    EXPECT_EQ(app.Reliabilitas.Count(), 0);
    EXPECT_EQ(app.Reliabilitas.CorrelationXY, 0.0);
    EXPECT_EQ(app.Reliabilitas.Reliability, 0.0);
    EXPECT_TRUE(app.Reliabilitas.NeedsRecalc);
}

// ---- Analysis registry ------------------------------------------------------

TEST(AnalButirSoalTest, SetNeedRecalcMarksEveryAnalysisAndOnlyTrueInvalidatesGroups) {
    test::CoreObjects app;
    FillRaw(app.Mentah, "ab", 2, {"ab", "bb"});
    app.Skor.Calculate(app.Mentah, app.Analyses);
    app.Skor.BobotBetul = 5;
    int first = 0, second = 0;
    const Subscription a = app.Analyses.OnGroupsInvalidated([&] { ++first; });
    const Subscription b = app.Analyses.OnGroupsInvalidated([&] { ++second; });
    auto flags = [&] {
        return std::vector<bool>{app.Reliabilitas.NeedsRecalc, app.Pembeda.NeedsRecalc,
                                 app.Kesukaran.NeedsRecalc, app.Korelasi.NeedsRecalc,
                                 app.Pengecoh.NeedsRecalc};
    };

    app.Analyses.SetNeedRecalc(false);
    EXPECT_EQ(flags(), std::vector<bool>(5, false));
    EXPECT_EQ(first + second, 0);

    app.Analyses.SetNeedRecalc(true);
    EXPECT_EQ(flags(), std::vector<bool>(5, true));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The scores follow only the raw answers' flag.
    EXPECT_FALSE(app.Mentah.IsNeedRecalc);
    EXPECT_EQ(app.Skor.Count(), 2);
    EXPECT_EQ(app.Skor.BobotBetul, 5);
    EXPECT_EQ(app.Skor.Items(0).SkorButir, "11");
}

}  // namespace
}  // namespace nilara
