// The upper and lower group view: group rows and count rows, the filled
// mark, and the two-grid report in blocks.
#include <gtest/gtest.h>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

std::string Sp(int n) {
    return std::string(n, ' ');
}

void ExpectGrid(const TextGrid& grid, const std::vector<Row>& rows) {
    ASSERT_EQ(grid.RowCount(), static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(RowOf(grid, static_cast<int>(r)), rows[r]) << "row " << r;
}

const Row kHeader = {"No.Urut", "Kode/Nama Subyek", "Skor", "1", "2", "3", "4"};

TEST(TFUnggulAsor, TenSubjectsGiveGroupsOfThreeAndTheirCounts) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();
    EXPECT_EQ(view.GroupSize, 3);
    EXPECT_TRUE(view.Filled);
    EXPECT_TRUE(world.app.Skor.IsUrutkanBerdSkor);
    ExpectGrid(view.SGUnggul, {kHeader,
                               {"1", "Ani", "4", "1", "1", "1", "1"},
                               {"2", "Budi", "3", "1", "1", "1", "-"},
                               {"3", "Citra", "2", "1", "1", "-", "-"},
                               {"", "Jml Jwb Benar", "", "3", "3", "2", "1"}});
    ExpectGrid(view.SGAsor, {kHeader,
                             {"1", "Hadi", "1", "-", "-", "-", "1"},
                             {"2", "Intan", "1", "-", "-", "*", "1"},
                             {"3", "Joko", "0", "*", "*", "*", "*"},
                             {"", "Jml Jwb Benar", "", "0", "0", "0", "2"}});
}

TEST(TFUnggulAsor, FillsOnceUntilTheAnalysesAreMarked) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();
    SubjectScore row = world.app.Skor.Items(0);  // Ani, at the top
    row.Nama = "Baru";
    world.app.Skor.List().Set(0, row);
    view.UpdateView();
    EXPECT_EQ(view.SGUnggul.Cell(1, 1), "Ani");

    world.app.Analyses.SetNeedRecalc(true);
    EXPECT_FALSE(view.Filled);
    view.UpdateView();
    EXPECT_EQ(view.SGUnggul.Cell(1, 1), "Baru");
}

TEST(TFUnggulAsor, NoSubjectsLeaveTheGridsAndTheMarkAlone) {
    ViewWorld world;
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();
    EXPECT_FALSE(view.Filled);
    EXPECT_EQ(view.SGUnggul.ColCount(), 4);
    ExpectGrid(view.SGUnggul,
               {{"No.Urut", "Kode/Nama Subyek", "Skor", ""}, {"", "", "", ""}, {"", "", "", ""}});
}

TEST(TFUnggulAsor, OneSubjectGivesOnlyACountRowOfZeros) {
    ViewWorld world;
    world.SetRaw("abc", 3, std::vector<std::string>{"abc"});
    world.Score();
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();
    EXPECT_EQ(view.GroupSize, 0);
    const Row header = {"No.Urut", "Kode/Nama Subyek", "Skor", "1", "2", "3"};
    const Row counts = {"", "Jml Jwb Benar", "", "0", "0", "0"};
    ExpectGrid(view.SGUnggul, {header, counts});
    ExpectGrid(view.SGAsor, {header, counts});
    // With n = 0 the count row is drawn as ordinary cells; "Skor" stays green.
    const CellStyle item = view.Style(view.SGUnggul, 3, 1);
    EXPECT_EQ(item.background, colors::kWhite);
    EXPECT_EQ(view.Style(view.SGUnggul, 2, 1).background, colors::kMoneyGreen);
}

TEST(TFUnggulAsor, RefillingWithSmallerGroupsLeavesNoStaleRows) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();

    // Five subjects: n = 1. Scores 2, 1, 0, 2, 1.
    world.SetRaw(
        "ab", 2,
        std::vector<Subject>{
            {"Rina", "ab"}, {"Sari", "a*"}, {"Tono", "ba"}, {"Umar", "AB"}, {"Vivi", "bb"}});
    world.Score();
    EXPECT_FALSE(view.Filled);
    view.UpdateView();
    const Row header = {"No.Urut", "Kode/Nama Subyek", "Skor", "1", "2"};
    ExpectGrid(view.SGUnggul,
               {header, {"1", "Rina", "2", "1", "1"}, {"", "Jml Jwb Benar", "", "1", "1"}});
    ExpectGrid(view.SGAsor,
               {header, {"1", "Tono", "0", "-", "-"}, {"", "Jml Jwb Benar", "", "0", "0"}});
    // The count row is emphasised when there are members.
    EXPECT_EQ(view.Style(view.SGAsor, 3, 2).background, colors::kMoneyGreen);
    EXPECT_EQ(view.Style(view.SGAsor, 3, 1).background, colors::kWhite);
}

TEST(TFUnggulAsor, ReportPrintsThirtyItemsInBlocksForEachGroup) {
    ViewWorld world;
    // Four subjects (n = 1) and 30 items.
    const std::string key(30, 'a');
    world.SetRaw(key, 2,
                 std::vector<Subject>{{"Ani", key},
                                      {"Budi", std::string(30, 'b')},
                                      {"Citra", std::string(15, 'a') + std::string(15, 'b')},
                                      {"Dodi", std::string(10, 'a') + std::string(20, 'b')}});
    world.Score();
    TFUnggulAsor& view = world.windows.UnggulAsor;
    view.UpdateView();
    world.windows.MemoCetak.MCetak.Add("sebelumnya");
    view.BuildReport(false);
    const std::vector<std::string> lines = world.Preview();

    // Widths 7, 16 and 4, then 2 per item: the repeated columns total 23, so
    // a block holds its first paged column and 11 more of width 2.
    auto blockHeader = [](int firstItem, int lastItem, bool withSkor) {
        std::string line = " No.Urut  Kode/Nama Subyek ";
        if (withSkor) line += " Skor ";
        for (int i = firstItem; i <= lastItem; ++i)
            line += (i < 10 ? "  " : " ") + std::to_string(i) + " ";
        return line;
    };
    const std::string countLabel = Sp(9) + Sp(4) + "Jml Jwb Benar ";
    std::vector<std::string> expected = {"sebelumnya", "Kel Unggul & Asor", "=================", "",
                                         "Kelompok Unggul"};
    for (const char* group : {"Unggul", "Asor"}) {
        if (std::string(group) == "Asor") expected.push_back("Kelompok Asor");
        expected.push_back("Nama berkas: BELUM_ADA_NAMA.NLR");
        expected.push_back("");
        const bool upper = std::string(group) == "Unggul";
        const std::string member = Sp(7) + "1 " + (upper ? Sp(14) + "Ani " : Sp(13) + "Budi ");
        const char mark = upper ? '1' : '-';
        const char count = upper ? '1' : '0';
        auto marks = [](char c, int from, int to) {
            std::string cells;
            for (int i = from; i <= to; ++i) cells += std::string("  ") + c + " ";
            return cells;
        };
        expected.push_back(blockHeader(1, 11, true));
        expected.push_back(member + Sp(3) + (upper ? "30 " : " 0 ") + marks(mark, 1, 11));
        expected.push_back(countLabel + Sp(6) + marks(count, 1, 11));
        expected.insert(expected.end(), {"", ""});
        expected.push_back(blockHeader(12, 23, false));
        expected.push_back(member + marks(mark, 12, 23));
        expected.push_back(countLabel + marks(count, 12, 23));
        expected.insert(expected.end(), {"", ""});
        expected.push_back(blockHeader(24, 30, false));
        expected.push_back(member + marks(mark, 24, 30));
        expected.push_back(countLabel + marks(count, 24, 30));
        expected.insert(expected.end(), {"", "", ""});
    }
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace nilara::viewtest
