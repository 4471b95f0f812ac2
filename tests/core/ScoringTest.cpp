#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Fixtures.h"
#include "core/NumberText.h"
#include "core/ScoreTables.h"

namespace nilara {
namespace {

using test::AddScoreRow;
using test::ErrorOf;
using test::FillRaw;

TEST(DataMentahTest, StartsEmptyAndResetKeepsTheCounts) {
    TDataMentah raw;
    EXPECT_EQ(raw.OrderNumber, 0);
    EXPECT_EQ(raw.Count(), 0);
    EXPECT_EQ(raw.Kunci, "");
    EXPECT_TRUE(raw.IsNeedRecalc);
    EXPECT_FALSE(raw.IsModified());
    EXPECT_EQ(raw.JumSubyek + raw.JumButir + raw.JumPilihan, 0);

    FillRaw(raw, "aB#*", 4, {"aB#*", ""});
    raw.MarkChanged();
    raw.IsNeedRecalc = false;
    raw.Reset();
    EXPECT_EQ(raw.Count(), 0);
    EXPECT_EQ(raw.Kunci, "");
    EXPECT_TRUE(raw.IsNeedRecalc);
    EXPECT_TRUE(raw.IsModified());
    EXPECT_EQ(raw.JumSubyek, 2);
    EXPECT_EQ(raw.JumButir, 4);
    EXPECT_EQ(raw.JumPilihan, 4);
}

TEST(DataMentahTest, LastOptionLetterIsTheLowerCaseLetterOfTheLastOption) {
    TDataMentah raw;
    const char letters[] = {'a', 'b', 'c', 'd', 'e'};
    for (int options = 1; options <= 5; ++options) {
        raw.JumPilihan = options;
        EXPECT_EQ(raw.LastOptionLetter(), letters[options - 1]);
    }
}

TEST(DataMentahTest, ABadRowIndexNamesTheIndex) {
    TDataMentah raw;
    FillRaw(raw, "ab", 2, {"ab", "ba", "aa", "bb"});
    EXPECT_EQ(raw.Items(3).Jwb, "bb");
    EXPECT_EQ(ErrorOf([&] { raw.Items(4); }), "List index out of bounds (4)");
    EXPECT_EQ(ErrorOf([&] { raw.Items(-1); }), "List index out of bounds (-1)");

    TDataSkor scores;
    EXPECT_EQ(ErrorOf([&] { scores.Items(0); }), "List index out of bounds (0)");
}

TEST(ErrorsTest, ShownMessageEndsInAFullStopAfterALetterDigitOrClosingQuote) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {{"Invalid floating point operation", "Invalid floating point operation."},
                 {"kelompok = 0", "kelompok = 0."},
                 {"isi \xE2\x80\x9C"
                  "baris\xE2\x80\x9D",
                  "isi \xE2\x80\x9C"
                  "baris\xE2\x80\x9D."},
                 {"Selesai.", "Selesai."},
                 {"Awas!", "Awas!"},
                 {"(a)", "(a)"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ShownMessage(c.message), c.shown) << c.message;
}

// Scoring with the raw answers, the analyses and their registry of a run.
class ScoringTest : public testing::Test {
  protected:
    void Score() { app.Skor.Calculate(app.Mentah, app.Analyses); }
    // Every analysis marked up to date, so a later marking shows.
    void ClearAnalysisFlags() { app.Analyses.SetNeedRecalc(false); }
    bool AllAnalysesFlagged() const {
        return app.Pembeda.NeedsRecalc && app.Kesukaran.NeedsRecalc && app.Pengecoh.NeedsRecalc &&
               app.Korelasi.NeedsRecalc && app.Reliabilitas.NeedsRecalc;
    }

    test::CoreObjects app;
};

struct MarkCase {
    const char* key;
    const char* answers;
    const char* marks;
    int right, wrong, blank;
};

TEST_F(ScoringTest, MarksEachItemRightWrongOrBlank) {
    const MarkCase cases[] = {
        {"abcd", "ABcd", "1111", 4, 0, 0},  // case is ignored
        {"ABCD", "abcd", "1111", 4, 0, 0},
        {"aaaa", "*#eb", "**--", 0, 2, 2},  // "*" and "#" blank, "e" wrong
        {"abcd", "", "****", 0, 0, 4},      // an empty row is blank throughout
        {"a#cd", "a#cd", "1111", 4, 0, 0},  // an empty key cell matches only an empty cell
        {"a#cd", "abcd", "1-11", 3, 1, 0},
        {"*bcd", "*bcd", "1111", 4, 0, 0},  // equal characters are right, even "*"
        // Short strings: the missing positions are empty cells.
        {"abcd", "ab", "11**", 2, 0, 2},
        {"ab", "abcd", "11--", 2, 2, 0},
        {"ab", "ab##", "1111", 4, 0, 0},
    };
    for (const MarkCase& c : cases) {
        FillRaw(app.Mentah, c.key, 5, {"abcd", c.answers}, 4);
        Score();
        ASSERT_EQ(app.Skor.Count(), 2) << c.key << " / " << c.answers;
        const SubjectScore row = app.Skor.Items(1);
        EXPECT_EQ(row.SkorButir, c.marks) << c.key << " / " << c.answers;
        EXPECT_EQ(row.JumBetul, c.right) << c.key << " / " << c.answers;
        EXPECT_EQ(row.JumSalah, c.wrong) << c.key << " / " << c.answers;
        EXPECT_EQ(row.JumBlank, c.blank) << c.key << " / " << c.answers;
        EXPECT_EQ(row.SkorAkhir, c.right) << c.key << " / " << c.answers;
        EXPECT_EQ(row.SkorDibobot, c.right) << c.key << " / " << c.answers;
    }
}

// The scores share the answers' names and a table shares the scores' rows;
// a change on one side leaves what the other holds as it was.
TEST_F(ScoringTest, SharedRowsStayAsTheyWereForWhoeverHoldsThem) {
    FillRaw(app.Mentah, "ab", 5, {"a*", "ab", "cc"});
    Score();
    const ResultTable table = ScoreTable(app.Skor);
    std::vector<CellValue> cells;
    auto shown = [&] {
        std::string rows;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const auto& row = table.Row(r, cells);
            rows += std::get<std::string>(row[1]) + "=" + std::get<std::string>(row[3]) + " ";
        }
        return rows;
    };
    ASSERT_EQ(shown(), "S1=1* S2=11 S3=-- ");

    app.Skor.Sort(false);  // by score: S2, S1, S3
    EXPECT_EQ(app.Skor.Items(0).Nama, "S2");
    app.Mentah.List().Set(0, "Ani", "bb");  // an edit after scoring
    EXPECT_EQ(app.Skor.Items(1).Nama, "S1");
    EXPECT_EQ(app.Mentah.Items(0).Nama, "Ani");
    app.Mentah.MarkChanged();
    Score();  // rescored: new rows, the table keeps the old ones
    EXPECT_EQ(app.Skor.Items(0).Nama, "Ani");
    EXPECT_EQ(app.Skor.Items(0).SkorButir, "-1");
    EXPECT_EQ(shown(), "S1=1* S2=11 S3=-- ");
}

TEST_F(ScoringTest, RescoringResetsWeightsAndOrderAndFlagsEveryAnalysis) {
    FillRaw(app.Mentah, "abc", 3, {"abc", "a**", "bca"});
    app.Skor.BobotBetul = 4;
    app.Skor.BobotSalah = -1;
    app.Skor.IsUrutkanBerdSkor = true;
    ClearAnalysisFlags();
    int groupCalls = 0;
    const Subscription groups = app.Analyses.OnGroupsInvalidated([&] { ++groupCalls; });

    Score();
    EXPECT_FALSE(app.Mentah.IsNeedRecalc);
    EXPECT_TRUE(AllAnalysesFlagged());
    EXPECT_EQ(groupCalls, 1);
    EXPECT_EQ(app.Skor.BobotBetul, 1);
    EXPECT_EQ(app.Skor.BobotSalah, 0);
    EXPECT_FALSE(app.Skor.IsUrutkanBerdSkor);
    EXPECT_EQ(app.Skor.JumButir, 3);
    ASSERT_EQ(app.Skor.Count(), 3);
    const double scores[] = {3, 1, 0};
    for (int k = 0; k < 3; ++k) {
        const SubjectScore row = app.Skor.Items(k);
        EXPECT_EQ(row.UrutanAwal, k);
        EXPECT_EQ(row.Nama, "S" + std::to_string(k + 1));
        EXPECT_EQ(row.SkorAkhir, scores[k]);
    }
    // Scores 3, 1, 0: mean 4/3, SD sqrt(((5/3)^2 + (1/3)^2 + (4/3)^2) / 2) = sqrt(7/3).
    EXPECT_NEAR(static_cast<double>(app.Skor.Rata2), 4.0 / 3.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(app.Skor.SD), 1.5275252316519468, 1e-15);
}

TEST_F(ScoringTest, WeightsCountRightAndWrongButNotBlank) {
    // Twenty items: 10 right, 5 wrong, 5 blank.
    FillRaw(app.Mentah, std::string(20, 'a'), 2,
            {std::string(10, 'a') + std::string(5, 'b') + std::string(5, '*')});
    Score();
    EXPECT_EQ(app.Skor.Items(0).SkorDibobot, 10);
    app.Skor.BobotBetul = 4;
    app.Skor.BobotSalah = -1;
    app.Skor.ApplyWeights(app.Mentah.JumSubyek);
    EXPECT_EQ(app.Skor.Items(0).SkorDibobot, 35);
    EXPECT_EQ(app.Skor.Items(0).SkorAkhir, 10);

    // More subjects than rows.
    EXPECT_EQ(ErrorOf([&] { app.Skor.ApplyWeights(2); }), "List index out of bounds (1)");
}

TEST(DataSkorTest, MeanAndSampleStandardDeviation) {
    TDataSkor scores;
    for (double x : {2.0, 4.0, 6.0}) AddScoreRow(scores, scores.Count(), x);
    scores.ComputeMeanAndSD();
    EXPECT_EQ(scores.Rata2, 4.0L);
    EXPECT_EQ(scores.SD, 2.0L);

    // One subject: mean and SD are both its score.
    TDataSkor one;
    AddScoreRow(one, 0, 7);
    one.ComputeMeanAndSD();
    EXPECT_EQ(one.Rata2, 7.0L);
    EXPECT_EQ(one.SD, 7.0L);

    // The mean stays in extended precision: 3 right among 40 subjects is
    // 0.075 just above the half, shown as 0.08 (a double would show 0.07).
    TDataSkor forty;
    for (int k = 0; k < 40; ++k) AddScoreRow(forty, k, k < 3 ? 1 : 0);
    forty.ComputeMeanAndSD();
    EXPECT_EQ(FormatFixed(forty.Rata2, 4, 2), "0.08");
}

TEST(DataSkorTest, SortByScoreBreaksTiesByRawPosition) {
    TDataSkor scores;
    // Added out of raw order, the tied pairs in reverse raw order.
    AddScoreRow(scores, 3, 5);
    AddScoreRow(scores, 4, 1);
    AddScoreRow(scores, 2, 3);
    AddScoreRow(scores, 1, 5);
    AddScoreRow(scores, 0, 3);
    auto order = [&] {
        std::vector<int> positions;
        for (int k = 0; k < scores.Count(); ++k) positions.push_back(scores.Items(k).UrutanAwal);
        return positions;
    };
    scores.Sort(false);
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 0, 2, 4}));
    EXPECT_FALSE(scores.IsUrutkanBerdSkor);  // the callers set the flag
    scores.Sort(true);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ScoringTest, UpToDateScoresAreLeftAlone) {
    FillRaw(app.Mentah, "ab", 2, {"aa", "ab", "bb"});
    Score();
    app.Skor.BobotBetul = 4;
    app.Skor.BobotSalah = -1;
    app.Skor.ApplyWeights(3);
    app.Skor.IsUrutkanBerdSkor = true;
    app.Skor.Sort(false);
    ClearAnalysisFlags();
    // The raw answers change without being flagged: nothing is rescored.
    app.Mentah.List().Set(2, app.Mentah.Items(2).Nama, "ab");

    Score();
    EXPECT_EQ(app.Skor.BobotBetul, 4);
    EXPECT_EQ(app.Skor.BobotSalah, -1);
    EXPECT_TRUE(app.Skor.IsUrutkanBerdSkor);
    ASSERT_EQ(app.Skor.Count(), 3);
    EXPECT_EQ(app.Skor.Items(0).UrutanAwal, 1);  // score 2 first
    EXPECT_EQ(app.Skor.Items(0).SkorDibobot, 8);
    EXPECT_EQ(app.Skor.Items(2).SkorButir, "-1");
    EXPECT_EQ(app.Skor.Items(2).SkorDibobot, 3);
    EXPECT_FALSE(app.Pembeda.NeedsRecalc);
}

struct FailureCase {
    const char* name;
    const char* key;
    int subjects;  // JumSubyek
    int rows;      // rows actually present
    const char* message;
    int rowsLeft;  // rows scored before the failure
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoringFailureTest : public ScoringTest, public testing::WithParamInterface<FailureCase> {};

// A failed scoring keeps the raw answers flagged, so an empty or partial
// result is never taken for up to date and the next call tries again.
TEST_P(ScoringFailureTest, LeavesTheRawAnswersFlaggedForRecalculation) {
    const FailureCase& c = GetParam();
    std::vector<std::string> answers(c.rows, "ab");
    FillRaw(app.Mentah, c.key, 2, answers, 2);
    app.Mentah.JumSubyek = c.subjects;
    AddScoreRow(app.Skor, 0, 1, "1-");  // an older result
    app.Skor.BobotBetul = 3;
    ClearAnalysisFlags();

    EXPECT_EQ(ErrorOf([&] { Score(); }), c.message);
    EXPECT_EQ(app.Skor.Count(), c.rowsLeft);
    EXPECT_EQ(app.Skor.BobotBetul, 1);
    EXPECT_TRUE(app.Mentah.IsNeedRecalc);
    EXPECT_TRUE(AllAnalysesFlagged());
    EXPECT_EQ(ErrorOf([&] { Score(); }), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoringFailureTest,
    testing::Values(
        FailureCase{"EmptyKey", "", 2, 2,
                    "Ada sedikit masalah, kunci belum diisi. Mohon isi kunci terlebih dahulu. "
                    "Untuk mengisinya, pilih \"Kembali ke Menu Utama\" lalu pilih \"Edit Data "
                    "Mentah\" selanjutnya isi baris pertama",
                    0},
        FailureCase{"NoSubjects", "ab", 0, 0, "Invalid floating point operation", 0},
        FailureCase{"FewerRowsThanSubjects", "ab", 3, 2, "List index out of bounds (2)", 2},
        // Long enough to be scored in two halves.
        FailureCase{"FewerRowsThanSubjectsInALongList", "ab", 10003, 10000,
                    "List index out of bounds (10000)", 10000}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A long list is scored in two halves side by side; the rows still come in
// raw order, each with its own subject's marks.
TEST_F(ScoringTest, ALongListIsScoredInRawOrder) {
    const char* const answers[] = {"ab", "ba", "a*"};
    const char* const marks[] = {"11", "--", "1*"};
    std::vector<std::string> rows;
    for (int k = 0; k < 10001; ++k) rows.push_back(answers[k % 3]);
    FillRaw(app.Mentah, "ab", 2, rows);
    Score();
    ASSERT_EQ(app.Skor.Count(), 10001);
    for (int k = 0; k < 10001; ++k) {
        const SubjectScore row = app.Skor.Items(k);
        ASSERT_EQ(row.UrutanAwal, k);
        ASSERT_EQ(row.Nama, "S" + std::to_string(k + 1));
        ASSERT_EQ(row.SkorButir, marks[k % 3]) << k;
    }
}

TEST(DataSkorTest, ResetRestoresTheEmptyState) {
    TDataSkor scores;
    EXPECT_EQ(scores.OrderNumber, 1);
    AddScoreRow(scores, 0, 3, "111");
    scores.Rata2 = 3;
    scores.SD = 1;
    scores.IsUrutkanBerdSkor = true;
    scores.JumButir = 3;
    scores.BobotBetul = 2;
    scores.BobotSalah = -2;
    scores.Reset();
    EXPECT_EQ(scores.Count(), 0);
    EXPECT_EQ(scores.Rata2, 0.0L);
    EXPECT_EQ(scores.SD, 0.0L);
    EXPECT_FALSE(scores.IsUrutkanBerdSkor);
    EXPECT_EQ(scores.JumButir, 0);
    EXPECT_EQ(scores.BobotBetul, 1);
    EXPECT_EQ(scores.BobotSalah, 0);
}

}  // namespace
}  // namespace nilara
