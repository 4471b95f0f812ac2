// An imported test's option texts beside the letters: a last column in the
// distractor and option-statistics windows and their reports, and nothing
// added without texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TeksPilihan.h"
#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

void SetTexts(ViewWorld& world) {
    SetTenSubjects(world);
    // Item 2 has no text for c; items 3 and 4 have none at all.
    world.app.TeksPilihan.Butir = {{"Bandung", "Bogor", "Bekasi", "Depok"},
                                   {"Merkurius", "Venus", "", "Mars"}};
}

TEST(OptionTexts, TheDistractorWindowListsEachItemsTexts) {
    ViewWorld world;
    SetTexts(world);
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.Showing();
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "c", "d", "*", "Teks Pilihan"}));
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "5**", "1+", "1+", "2++", "1",
                                      "a = Bandung; b = Bogor; c = Bekasi; d = Depok"}));
    EXPECT_EQ(view.SG.Cell(6, 2), "a = Merkurius; b = Venus; d = Mars");
    EXPECT_EQ(view.SG.Cell(6, 3), "");
    // The colours of the counts stay.
    EXPECT_EQ(view.Style(view.SG, 1, 1).background, colors::kMoneyGreen);

    // The report prints the column whole.
    view.BuildReport(true);
    // It is too wide to stand beside the counts: it follows them in a block
    // of its own, each line beginning with the item.
    const std::vector<std::string> lines = world.Preview();
    const auto line = [&](const std::string& end) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.ends_with(end); });
    };
    EXPECT_EQ(line("      a                                    Teks Pilihan "), 1);
    EXPECT_EQ(line("1    5**   a = Bandung; b = Bogor; c = Bekasi; d = Depok "), 1);
    EXPECT_EQ(line("2    0--              a = Merkurius; b = Venus; d = Mars "), 1);
}

TEST(OptionTexts, TheOptionStatisticsShowEachOptionsText) {
    ViewWorld world;
    SetTexts(world);
    world.Score();
    TFStatistikPilihan& view = world.windows.StatistikPilihan;
    view.UpdateView();
    const int last = view.SG.ColCount() - 1;
    EXPECT_EQ(view.SG.Cell(last, 0), "Teks");
    std::vector<std::string> item2;
    for (int r = 1; r < view.SG.RowCount(); ++r)
        if (view.SG.Cell(0, r) == "2")
            item2.push_back(std::string(view.SG.Cell(1, r)) + "=" +
                            std::string(view.SG.Cell(last, r)));
    // Texts read from the left, as the flags do.
    EXPECT_EQ(view.Style(view.SG, last, 1).align, CellAlign::Left);
    // The blanks and a letter without text show none.
    EXPECT_EQ(item2, (Row{"A=Merkurius", "B (kunci)=Venus", "C=", "D=Mars", "*="}));
}

TEST(OptionTexts, WithoutTextsNoColumnIsAddedAndOnesGoneAreRemoved) {
    ViewWorld world;
    SetTexts(world);
    world.Score();
    TFPengecoh& view = world.windows.Pengecoh;
    view.Showing();
    ASSERT_EQ(view.SG.ColCount(), 7);
    // A project of letters only: the column goes with the next showing.
    world.app.TeksPilihan.Reset();
    world.SetRaw("abcd", 4, std::vector<std::string>{"abcd", "bbcd"});
    world.Score();
    view.Showing();
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "a", "b", "c", "d", "*"}));
    TFStatistikPilihan& options = world.windows.StatistikPilihan;
    options.UpdateView();
    EXPECT_NE(options.SG.Cell(options.SG.ColCount() - 1, 0), "Teks");
}

}  // namespace
}  // namespace nilara::viewtest
