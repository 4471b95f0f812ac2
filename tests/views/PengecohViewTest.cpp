// The distractor view: columns per option count, the cell colours, and the
// report's shortened cells.
#include <gtest/gtest.h>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

std::string Sp(int n) {
    return std::string(n, ' ');
}

TEST(TFPengecoh, FourOptionsGiveMarkedCountsAndColours) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.Showing();
    EXPECT_EQ(view.LjumSubyek, "10");
    EXPECT_EQ(view.LButirSoal, "4");
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "c", "d", "*"}));
    ASSERT_EQ(view.SG.RowCount(), 5);
    // Item 1: key a chosen 5 times (Fajar's "A" included), even share 5/3:
    // b and c once (60 %), d twice (120 %); Joko's blank.
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "5**", "1+", "1+", "2++", "1"}));
    // Item 2: key b 4 times, share 2: a never (0 %), c twice, d three times.
    EXPECT_EQ(RowOf(view.SG, 2), (Row{"2", "0--", "4**", "2++", "3+", "1"}));

    const CellStyle key = view.Style(view.SG, 1, 1);
    EXPECT_EQ(key.background, colors::kMoneyGreen);
    EXPECT_EQ(key.text, colors::kBlack);
    const CellStyle bad = view.Style(view.SG, 1, 2);
    EXPECT_EQ(bad.background, colors::kRed);
    EXPECT_EQ(bad.text, colors::kWhite);
    const CellStyle good = view.Style(view.SG, 2, 1);
    EXPECT_EQ(good.background, colors::kWhite);
    EXPECT_EQ(good.text, colors::kBlack);
    EXPECT_EQ(view.Style(view.SG, 0, 1).background, world.app.Global.HeaderColor);

    // Every option and the blank column are 5 wide in the report.
    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], " No Butir " + Sp(5) + "a " + Sp(5) + "b " + Sp(5) + "c " + Sp(5) + "d " +
                            Sp(5) + "* ");
    EXPECT_EQ(lines[8], Sp(8) + "1 " + Sp(3) + "5** " + Sp(4) + "1+ " + Sp(4) + "1+ " + Sp(3) +
                            "2++ " + Sp(5) + "1 ");
    const std::vector<std::string> footer = {
        "",          "Keterangan: ",     "** : Kunci Jawaban", "++ : Sangat Baik",
        "+  : Baik", "-  : Kurang Baik", "-- : Buruk",         "---: Sangat Buruk"};
    EXPECT_EQ(std::vector<std::string>(lines.end() - 8, lines.end()), footer);
}

TEST(TFPengecoh, FiveOptionsPrintTheBlankColumnOneWide) {
    // 111 subjects: 1 right, 100 choose b, 10 blank. Even share 110 / 4:
    // b is at 364 % ("---"), c to e unchosen ("--").
    ViewWorld world;
    std::vector<std::string> answers(1, "a");
    answers.resize(101, "b");
    answers.resize(111, "*");
    world.SetRaw("a", 5, answers);
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.UpdateView();
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "c", "d", "e", "*"}));
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "1**", "100---", "0--", "0--", "0--", "10"}));
    EXPECT_EQ(view.Style(view.SG, 2, 1).background, colors::kRed);

    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], " No Butir " + Sp(5) + "a " + Sp(5) + "b " + Sp(5) + "c " + Sp(5) + "d " +
                            Sp(5) + "e " + " * ");
    // "100---" keeps 2 characters and "..."; the count 10 in width 1 is "...".
    EXPECT_EQ(lines[8], Sp(8) + "1 " + Sp(3) + "1** " + " 10... " + Sp(3) + "0-- " + Sp(3) +
                            "0-- " + Sp(3) + "0-- " + " ... ");
}

TEST(TFPengecoh, EveryoneRightLeavesDistractorsUnmarkedAndPlain) {
    ViewWorld world;
    world.SetRaw("a", 4, std::vector<std::string>{"a", "A"});
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.UpdateView();
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "2**", "0", "0", "0", "0"}));
    const CellStyle plain = view.Style(view.SG, 2, 1);
    EXPECT_EQ(plain.background, colors::kWhite);
    EXPECT_EQ(plain.text, colors::kBlack);
}

TEST(TFPengecoh, ColumnsFollowTheNumberOfOptionsAtTheNextRecomputation) {
    ViewWorld world;
    SetTenSubjects(world);
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.UpdateView();
    EXPECT_EQ(view.SG.ColCount(), 6);

    world.SetRaw("ab", 5, std::vector<std::string>{"ae", "eb"});
    world.Score();
    view.UpdateView();
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "c", "d", "e", "*"}));
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "1**", "0--", "0--", "0--", "1---", "0"}));

    world.SetRaw("ab", 2, std::vector<std::string>{"ab", "ba"});
    world.Score();
    view.UpdateView();
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "*"}));
    ASSERT_EQ(view.SG.RowCount(), 3);
    EXPECT_EQ(RowOf(view.SG, 2), (Row{"2", "1++", "1**", "0"}));
}

TEST(TFPengecoh, AFailedComputationPrintsTheCaptionsOfItsOptionsInTheirWidths) {
    // A key beyond the one option leaves no share of the wrong answers.
    ViewWorld world;
    world.SetRaw("b", 1, std::vector<std::string>{"a", "b"});
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.Showing();
    ASSERT_EQ(world.prompts.errors.size(), 1u);
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "*"}));
    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7], " No Butir " + Sp(5) + "a " + Sp(5) + "* ");
}

}  // namespace
}  // namespace nilara::viewtest
