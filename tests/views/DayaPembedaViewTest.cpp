// The discrimination view: labels, "%4.0f" / "%4.2f" cells, computing once
// per marking, and the one-subject error.
#include <gtest/gtest.h>

#include "core/Messages.h"
#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

std::string Sp(int n) {
    return std::string(n, ' ');
}

const Row kHeader = {"No Butir", "Kel. Atas", "Kel. Bawah", "Beda", "Indeks DP (%)"};

TEST(TFDayaPembeda, TenSubjectsGiveGroupsOfThree) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFDayaPembeda& view = world.windows.DayaPembeda;
    view.Showing();
    EXPECT_TRUE(world.prompts.errors.empty());
    EXPECT_EQ(view.LjumSubyek, "10");
    EXPECT_EQ(view.LJumKel, "3");
    EXPECT_EQ(view.LButirSoal, "4");
    ASSERT_EQ(view.SG.RowCount(), 5);
    EXPECT_EQ(RowOf(view.SG, 0), kHeader);
    // Upper group Ani, Budi, Citra; lower group Hadi, Intan, Joko.
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "   3", "   0", "   3", "100.00"}));
    EXPECT_EQ(RowOf(view.SG, 2), (Row{"2", "   3", "   0", "   3", "100.00"}));
    EXPECT_EQ(RowOf(view.SG, 3), (Row{"3", "   2", "   0", "   2", "66.67"}));
    EXPECT_EQ(RowOf(view.SG, 4), (Row{"4", "   1", "   2", "  -1", "-33.33"}));
    EXPECT_TRUE(world.app.Skor.IsUrutkanBerdSkor);

    world.app.Global.DecimalSeparator = ',';
    world.app.Analyses.SetNeedRecalc(true);
    view.UpdateView();
    EXPECT_EQ(view.SG.Cell(4, 3), "66,67");

    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"DAYA PEMBEDA", "============", "", "Jumlah Subyek= 10",
                                        "Klp atas/bawah(n)= 3", "Butir Soal= 4",
                                        "Nama berkas: BELUM_ADA_NAMA.NLR", ""}));
    // Widths 8, 9, 10, 5 and 14 in one block.
    EXPECT_EQ(lines[8], " No Butir " + std::string(" Kel. Atas ") + " Kel. Bawah " + "  Beda " +
                            "  Indeks DP (%) ");
    EXPECT_EQ(lines[12],
              Sp(8) + "4 " + Sp(9) + "1 " + Sp(10) + "2 " + Sp(4) + "-1 " + Sp(9) + "-33,33 ");
}

TEST(TFDayaPembeda, ComputesOncePerMarking) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFDayaPembeda& view = world.windows.DayaPembeda;
    view.UpdateView();
    // Ani (upper group) loses item 1 behind the analysis's back.
    SubjectScore row = world.app.Skor.Items(0);
    row.SkorButir = "-111";
    world.app.Skor.List().Set(0, row);
    view.UpdateView();
    EXPECT_EQ(view.SG.Cell(1, 1), "   3");
    world.app.Analyses.SetNeedRecalc(true);
    view.UpdateView();
    EXPECT_EQ(view.SG.Cell(1, 1), "   2");
}

TEST(TFDayaPembeda, HalfwayIndexRoundsAwayFromZero) {
    // 119 subjects: n = 32; one right answer, in the upper group: 1/32 = 3.125 %.
    ViewWorld world;
    std::vector<std::string> answers(119, "b");
    answers[57] = "a";
    world.SetRaw("a", 2, answers);
    world.Score();
    TFDayaPembeda& view = world.windows.DayaPembeda;
    view.UpdateView();
    EXPECT_EQ(view.LJumKel, "32");
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "   1", "   0", "   1", "3.13"}));
}

TEST(TFDayaPembeda, OneSubjectShowsTheErrorAndStaysCleared) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFDayaPembeda& view = world.windows.DayaPembeda;
    view.UpdateView();
    world.SetRaw("ab", 2, std::vector<std::string>{"ba"});
    world.Score();
    ASSERT_FALSE(world.app.Skor.IsUrutkanBerdSkor);

    view.Showing();
    ASSERT_EQ(world.prompts.errors.size(), 1u);
    EXPECT_EQ(world.prompts.errors[0], msg::kDayaPembedaKelompokNol);
    EXPECT_EQ(view.LjumSubyek, "");
    EXPECT_EQ(view.LJumKel, "");
    EXPECT_EQ(view.LButirSoal, "");
    ASSERT_EQ(view.SG.RowCount(), 2);
    EXPECT_EQ(RowOf(view.SG, 0), kHeader);
    for (int c = 1; c < 5; ++c) EXPECT_EQ(view.SG.Cell(c, 1), "") << c;
    EXPECT_TRUE(world.app.Pembeda.NeedsRecalc);
    EXPECT_FALSE(world.app.Skor.IsUrutkanBerdSkor);

    // Every later showing reports it again.
    view.Showing();
    EXPECT_EQ(world.prompts.errors.size(), 2u);
}

TEST(TFDayaPembeda, AFailedFirstComputationPrintsTheCaptionsInTheirWidths) {
    ViewWorld world;
    world.SetRaw("ab", 2, std::vector<std::string>{"ba"});
    world.Score();
    TFDayaPembeda& view = world.windows.DayaPembeda;
    view.Showing();
    ASSERT_EQ(world.prompts.errors.size(), 1u);
    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], " No Butir " + std::string(" Kel. Atas ") + " Kel. Bawah " + "  Beda " +
                            "  Indeks DP (%) ");
}

}  // namespace
}  // namespace nilara::viewtest
