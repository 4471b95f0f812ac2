// Sub-scores per KD on a fixture worked by hand: five items, four subjects,
// KD1 = items 1-3, KD2 = item 4 alone, item 5 in no KD.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Fixtures.h"
#include "core/KdScores.h"
#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {
namespace {

using test::AddScoreRow;
using test::ErrorOf;

// The subjects in raw order S1..S4; the list holds them in another order,
// as after a sort by score.
std::shared_ptr<ScoreColumns> HandFixture() {
    // Marks are indexed by raw subject. They are added in raw order 2, 0, 3, 1, so the list's
    // order differs from raw order, which the per-subject test relies on.
    TDataSkor scores;
    const char* marks[] = {"11111", "11--1", "1-*1-", "-*-11"};
    for (int raw : {2, 0, 3, 1}) AddScoreRow(scores, raw, 0, marks[raw]);
    return std::make_shared<ScoreColumns>(scores.List());
}

// The entries are out of item order, with KD1 given as items 1, 3, 2. Item 5 is absent, so it ends
// up in Unmapped.
const std::vector<KdItem> kMap = {
    {1, "KD1", "Bilangan"}, {4, "KD2", "Geometri"}, {3, "KD1", "Bilangan"}, {2, "KD1", "Bilangan"}};

constexpr double kTol = 1e-12;

TEST(KdScoresTest, HandWorkedFiguresPerKd) {
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70);
    ASSERT_EQ(r.Kd.size(), 2u);
    const KdFigures& kd1 = r.Kd[0];
    EXPECT_EQ(kd1.Kode, "KD1");
    EXPECT_EQ(kd1.Nama, "Bilangan");
    // The item list comes out ascending whatever the map's order.
    EXPECT_EQ(kd1.Butir, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kd1.K, 3);
    // Scores 3, 2, 1, 0.
    EXPECT_NEAR(*kd1.Mean, 1.5, kTol);
    // This is the sample SD: squared deviations from 1.5 are 2.25, 0.25, 0.25, 2.25, summing to 5
    // over n - 1 = 3.
    EXPECT_NEAR(*kd1.Sd, std::sqrt(5.0 / 3), kTol);
    EXPECT_NEAR(*kd1.MeanPercent, 50, kTol);
    // p = .75, .5, .25: sum pq = .625 over the variance 5/4.
    EXPECT_NEAR(*kd1.Kr20, 0.75, kTol);
    EXPECT_NEAR(*kd1.Mastered, 0.25, kTol);  // 100, 66.7, 33.3, 0 against 70

    const KdFigures& kd2 = r.Kd[1];
    EXPECT_EQ(kd2.Butir, (std::vector<int>{4}));
    EXPECT_EQ(kd2.K, 1);
    // Item 4's marks are 1, 0, 1, 1. The squared deviations from 0.75 sum to 0.75, and 0.75 / 3
    // gives an SD of 0.5.
    EXPECT_NEAR(*kd2.Mean, 0.75, kTol);
    EXPECT_NEAR(*kd2.Sd, 0.5, kTol);
    EXPECT_NEAR(*kd2.MeanPercent, 75, kTol);
    EXPECT_FALSE(kd2.Kr20.has_value());  // one item
    // Three of the four subjects reach 100 percent, which is at least 70.
    EXPECT_NEAR(*kd2.Mastered, 0.75, kTol);
    EXPECT_EQ(r.Unmapped, (std::vector<int>{5}));
}

TEST(KdScoresTest, HandWorkedFiguresPerSubjectInRawOrder) {
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70);
    ASSERT_EQ(r.Subjects(), 4u);
    struct Expected {
        int kd1, kd2;
        double nilai;
        bool tuntas;
        std::vector<size_t> remedial;
    };
    // Nilai is the number right over all five items times 100 / 5: S2's "11--1" has 3 right,
    // giving 60. Remedial lists zero-based KD indexes not mastered: S2 has 66.7 on KD1 and 0 on
    // KD2.
    const Expected expected[] = {{3, 1, 100, true, {}},
                                 {2, 0, 60, false, {0, 1}},
                                 {1, 1, 40, false, {0}},
                                 {0, 1, 40, false, {0}}};
    for (size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        // Subject, Name and the scores follow raw order even though the fixture's list holds the
        // subjects in another order.
        EXPECT_EQ(r.Subject(s), static_cast<int>(s + 1));
        EXPECT_EQ(r.Name(s), "S" + std::to_string(s + 1));
        EXPECT_EQ(r.Score(s, 0), expected[s].kd1);
        EXPECT_EQ(r.Score(s, 1), expected[s].kd2);
        EXPECT_NEAR(*r.Percent(s, 0), 100.0 * expected[s].kd1 / 3, kTol);
        EXPECT_EQ(*r.Mastered(s, 1), expected[s].kd2 == 1);
        EXPECT_NEAR(*r.Nilai(s), expected[s].nilai, kTol);
        EXPECT_EQ(*r.Tuntas(s), expected[s].tuntas);
        EXPECT_EQ(r.Remedial(s), expected[s].remedial);
    }
}

// A percent or nilai exactly at the KKM reaches it.
TEST(KdScoresTest, KkmReachedAtEquality) {
    // With a KKM of 60, S2's nilai of 60 reaches it; S3's 40 does not.
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 60);
    EXPECT_TRUE(*r.Tuntas(1));  // nilai 60
    EXPECT_FALSE(*r.Tuntas(2));
    // With a KKM of 100, only S1's 3 of 3 reaches it on KD1, so the mastered share stays 0.25.
    const KdResult all = ComputeKdScores(HandFixture(), 5, kMap, 100);
    EXPECT_TRUE(*all.Mastered(0, 0));  // 3 of 3
    EXPECT_FALSE(*all.Mastered(1, 0));
    EXPECT_NEAR(*all.Kd[0].Mastered, 0.25, kTol);
}

TEST(KdScoresTest, WeightsGiveTheWeightedScoreOverItsMaximum) {
    // Right 2, wrong -1 (blanks 0): the maximum is 2 x 5.
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70, {2, -1, {}});
    const double nilai[] = {100, 40, 20, 20};
    for (size_t s = 0; s < 4; ++s) EXPECT_NEAR(*r.Nilai(s), nilai[s], kTol) << s;
    // The KD figures count right answers only.
    EXPECT_NEAR(*r.Kd[0].Mean, 1.5, kTol);
}

TEST(KdScoresTest, VoidedItemLeftOutAndCreditedItemRight) {
    KdSubjectInput input;
    // One rule per item, indexed from 0. Counts false leaves an item out; Credited makes it right
    // for every subject.
    input.Rules.resize(5);
    input.Rules[1].Counts = false;   // item 2
    input.Rules[2].Credited = true;  // item 3
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70, input);
    const KdFigures& kd1 = r.Kd[0];
    // The item list still names the uncounted item 2, while K counts only items 1 and 3.
    EXPECT_EQ(kd1.Butir, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kd1.K, 2);
    // Items 1 and 3: scores 2, 2, 2, 1; p = .75 and 1.
    EXPECT_NEAR(*kd1.Mean, 1.75, kTol);
    EXPECT_NEAR(*kd1.MeanPercent, 87.5, kTol);
    // The credited item has p = 1, so its pq is 0. The variance of 2, 2, 2, 1 is 0.1875, the same
    // as item 1's pq, so 2 / 1 x (1 - 1) = 0.
    EXPECT_NEAR(*kd1.Kr20, 0, kTol);
    EXPECT_NEAR(*kd1.Mastered, 0.75, kTol);
    // Four items count: 1, 3 (credited), 4, 5.
    const double nilai[] = {100, 75, 75, 75};
    // S2's "11--1" is right on items 1, 3 (credited) and 5 and wrong on item 4: 3 of 4, giving 75.
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_NEAR(*r.Nilai(s), nilai[s], kTol) << s;
        EXPECT_TRUE(*r.Tuntas(s)) << s;
    }
}

TEST(KdScoresTest, KdWithoutCountingItemsHasNoPercent) {
    KdSubjectInput input;
    input.Rules.resize(5);
    input.Rules[3].Counts = false;  // KD2's only item
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70, input);
    EXPECT_EQ(r.Kd[1].K, 0);
    EXPECT_FALSE(r.Kd[1].MeanPercent.has_value());
    EXPECT_FALSE(r.Kd[1].Mastered.has_value());
    // Without a counted item there is no mastery value for KD2, not even per subject.
    EXPECT_FALSE(r.Mastered(1, 1).has_value());
    // A KD with no value is not listed as remedial; only KD1, at 66.7 below 70, appears.
    EXPECT_EQ(r.Remedial(1), (std::vector<size_t>{0}));
}

TEST(KdScoresTest, MapBeyondTheTestIsRefused) {
    // The map names item 4 while the test has only 3 items, so the call must fail with this
    // message.
    EXPECT_EQ(ErrorOf([] { ComputeKdScores(HandFixture(), 3, kMap, 70); }),
              "Peta KD menyebut butir 4, padahal soal hanya punya 3 butir");
}

TEST(KdScoresTest, TablesCarryTheFigures) {
    const KdResult r = ComputeKdScores(HandFixture(), 5, kMap, 70);
    const std::vector<ResultTable> tables = r.Tables();
    const ResultTable& kd = tables[kKdTable];
    ASSERT_EQ(kd.RowCount(), 2u);
    // The item column joins the KD's item numbers with ", ".
    EXPECT_EQ(std::get<std::string>(kd.Rows[0][kd.ColumnIndex("items")]), "1, 2, 3");
    EXPECT_EQ(std::get<double>(kd.Rows[0][kd.ColumnIndex("kr20")]), *r.Kd[0].Kr20);
    // An absent Kr20 leaves an empty (monostate) cell rather than a number.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(kd.Rows[1][kd.ColumnIndex("kr20")]));
    const ResultTable& subjects = tables[kKetuntasanTable];
    ASSERT_EQ(subjects.RowCount(), 4u);
    // Row is handed this buffer and returns a reference, so buffer must live as long as row is
    // read.
    std::vector<CellValue> buffer;
    // Row 1 is S2, in raw order.
    const auto& row = subjects.Row(1, buffer);
    EXPECT_EQ(std::get<std::string>(row[subjects.ColumnIndex("name")]), "S2");
    EXPECT_EQ(std::get<long long>(row[subjects.ColumnIndex("score_KD1")]), 2);
    EXPECT_EQ(std::get<bool>(row[subjects.ColumnIndex("tuntas_KD2")]), false);
    // The remedial cell joins the codes of the unmastered KDs.
    EXPECT_EQ(std::get<std::string>(row[subjects.ColumnIndex("remedial")]), "KD1, KD2");
}

std::vector<std::vector<std::string>> Records(
    std::initializer_list<std::vector<std::string>> rows) {
    return rows;
}

TEST(KdMapTest, ReadsEitherCaptionsInAnyOrder) {
    // The first caption cell carries leading bytes before "KD", and " Item" has a leading space;
    // both captions must still be recognised. The English captions come in another order than
    // butir, kd, nama, and the blank row is skipped.
    const auto rows = KdItemsFromRecords(Records({{"\xEF\xBB\xBFKD", " Item", "Name"},
                                                  {"KD2", "4", "Geometri"},
                                                  {"", "", ""},
                                                  {"KD1", "2", ""},
                                                  {"KD1", "1", "Bilangan"}}),
                                         5);
    ASSERT_EQ(rows.size(), 3u);
    // Rows keep file order without the blank one: KD2/4, KD1/2, then KD1/1.
    EXPECT_EQ(rows[1].Butir, 2);
    EXPECT_EQ(rows[1].Nama, "Bilangan");  // named on another row
    const std::vector<KdGroup> groups = GroupByKd(rows);
    ASSERT_EQ(groups.size(), 2u);
    // Groups follow the order in which KDs first appear, and items within a group are in ascending
    // order.
    EXPECT_EQ(groups[0].Kode, "KD2");
    EXPECT_EQ(groups[1].Butir, (std::vector<int>{1, 2}));
}

struct BrokenMap {
    std::vector<std::vector<std::string>> records;
    std::string message;
};

class KdMapRefusedTest : public testing::TestWithParam<BrokenMap> {};

TEST_P(KdMapRefusedTest, NamesTheRow) {
    // ErrorOf gives the message of the failure raised inside the lambda, compared whole.
    EXPECT_EQ(ErrorOf([this] { KdItemsFromRecords(GetParam().records, 5); }), GetParam().message);
}

// Row numbers count the caption row as row 1 and include blank rows, so the repeat after a blank
// row is reported at row 4. Items 6 and 0 and a word are refused in the same form, and a wrong
// caption row and an empty map both get the caption message.
INSTANTIATE_TEST_SUITE_P(
    Maps, KdMapRefusedTest,
    testing::Values(
        BrokenMap{{{"no", "kd", "nama"}, {"1", "KD1", ""}},
                  "Peta KD: baris pertama harus berisi judul kolom butir,kd,nama (atau "
                  "item,kd,name)"},
        BrokenMap{{},
                  "Peta KD: baris pertama harus berisi judul kolom butir,kd,nama (atau "
                  "item,kd,name)"},
        BrokenMap{{{"butir", "kd"}, {"1", "KD1"}, {"6", "KD1"}},
                  "Peta KD baris 3: butir \"6\" tidak ada (soal punya 5 butir)"},
        BrokenMap{{{"butir", "kd"}, {"0", "KD1"}},
                  "Peta KD baris 2: butir \"0\" tidak ada (soal punya 5 butir)"},
        BrokenMap{{{"butir", "kd"}, {"satu", "KD1"}},
                  "Peta KD baris 2: butir \"satu\" tidak ada (soal punya 5 butir)"},
        BrokenMap{{{"butir", "kd"}, {"2", "KD1"}, {"", ""}, {"2", "KD2"}},
                  "Peta KD baris 4: butir 2 sudah dipetakan di baris 2"},
        BrokenMap{{{"butir", "kd", "nama"}, {"1", " ", "Bilangan"}},
                  "Peta KD baris 2: kode KD kosong"},
        BrokenMap{{{"butir", "kd", "nama"}, {"1", "KD1", "Bilangan"}, {"2", "KD1", "Pecahan"}},
                  "Peta KD baris 3: KD \"KD1\" sudah bernama \"Bilangan\" di baris 2"}));

TEST(KdMapTest, Kkm) {
    EXPECT_EQ(ParseKkm("70"), 70);
    EXPECT_EQ(ParseKkm(" 72.5 "), 72.5);
    EXPECT_EQ(ParseKkm("0"), 0);
    // 0 is accepted, while 101 and -1 are refused. A word, an empty text and a comma decimal are
    // refused too, each message quoting the text as given.
    for (const char* bad : {"101", "-1", "tujuh", "", "70,5"})
        EXPECT_EQ(ErrorOf([bad] { ParseKkm(bad); }), FormatMessage(msg::kKkmOutOfRange, bad));
}

}  // namespace
}  // namespace nilara
