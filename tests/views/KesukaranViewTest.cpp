// The difficulty view: its cells, and a report of widths 8, 9, 17 and 12 in
// one block.
#include <gtest/gtest.h>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

// Builds a run of n spaces for spelling out the right-aligned report columns; n must not be
// negative.
std::string Sp(int n) {
    return std::string(n, ' ');
}

TEST(TFTingkatKesukaran, TwentySubjectsAndTheReport) {
    // Item 1 right 3 times of 20, item 2 right 18 times.
    ViewWorld world;
    // resize fills only the new tail, so subjects 1-3 answer "ab", 4-18 "bb" and 19-20 "ba";
    // against key "ab", item 1 is right 3 times and item 2 is right 3 + 15 = 18 times.
    std::vector<std::string> answers(3, "ab");
    answers.resize(18, "bb");
    answers.resize(20, "ba");
    world.SetRaw("ab", 2, answers);
    world.Score();
    TFTingkatKesukaran& view = world.windows.TingkatKesukaran;
    view.Showing();
    EXPECT_TRUE(world.prompts.errors.empty());
    EXPECT_EQ(view.LjumSubyek, "20");
    EXPECT_EQ(view.LButirSoal, "2");
    ASSERT_EQ(view.SG.RowCount(), 3);
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "Jml Betul", "Tkt. Kesukaran(%)", "Tafsiran"}));
    // 3 right of 20 subjects is 3 / 20 = 15.00 %.
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "3", "15.00", "Sangat Sukar"}));
    EXPECT_EQ(RowOf(view.SG, 2), (Row{"2", "18", "90.00", "Sangat Mudah"}));

    // Each report cell is right-aligned in its column width plus one and then followed by a space:
    // "15.00" in the 17-wide column becomes 13 spaces, the value and a space.
    view.Cetak();
    // The longest header and the two longest labels fill their widths exactly.
    const std::vector<std::string> expected = {
        "TINGKAT KESUKARAN",
        "=================",
        "",
        "Jumlah Subyek= 20",
        "Butir Soal= 2",
        "Nama berkas: BELUM_ADA_NAMA.NLR",
        "",
        " No Butir " + std::string(" Jml Betul ") + " Tkt. Kesukaran(%) " + Sp(5) + "Tafsiran ",
        Sp(8) + "1 " + Sp(9) + "3 " + Sp(13) + "15.00 " + " Sangat Sukar ",
        Sp(8) + "2 " + Sp(8) + "18 " + Sp(13) + "90.00 " + " Sangat Mudah ",
        "",
        "",
        "",
    };
    // One Cetak gives exactly one preview.
    ASSERT_EQ(world.prompts.previewTexts.size(), 1u);
    EXPECT_EQ(world.prompts.previewTexts[0], expected);
}

TEST(TFTingkatKesukaran, HalfwayIndexRoundsAwayFromZero) {
    // 1 right of 32: exactly 3.125 %.
    ViewWorld world;
    // Thirty-two subjects answer "b" and one answers "a"; with key "a", item 1 is right 1 / 32 =
    // 3.125 %.
    std::vector<std::string> answers(32, "b");
    answers[5] = "a";
    world.SetRaw("a", 2, answers);
    world.Score();
    // UpdateView fills the grid without calling Showing.
    world.windows.TingkatKesukaran.UpdateView();
    // 3.125 is shown as "3.13", so the half rounds up.
    EXPECT_EQ(RowOf(world.windows.TingkatKesukaran.SG, 1), (Row{"1", "1", "3.13", "Sangat Sukar"}));
}

}  // namespace
}  // namespace nilara::viewtest
