// The reliability view: half scores, the four labels (NaN included) and the
// report with a long name shortened.
#include <gtest/gtest.h>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

std::string Sp(int n) {
    return std::string(n, ' ');
}

TEST(TFReliabilitasTes, HalvesCorrelatedAtPointEight) {
    // Six items; odd / even half scores 0/0, 1/1, 2/3, 3/2: r = 16 / 20 = 0.8,
    // reliability 1.6 / 1.8 = 0.888...; totals 0, 2, 5, 5: mean 3, SD sqrt 6.
    ViewWorld world;
    world.SetRaw("aaaaaa", 2,
                 std::vector<Subject>{{"Kusumawardhani Putri", "bbbbbb"},
                                      {"Budi", "aabbbb"},
                                      {"Citra", "aaaaba"},
                                      {"Dodi", "aaaaab"}});
    world.Score();
    TFReliabilitasTes& view = world.windows.Reliabilitas;
    view.Showing();
    EXPECT_EQ(view.LKorelasiXY, "0.80");
    EXPECT_EQ(view.LReliabilitas, "0.89");
    EXPECT_EQ(view.LRata2, "3.00");
    EXPECT_EQ(view.LSD, "2.45");
    ASSERT_EQ(view.SG.RowCount(), 5);
    EXPECT_EQ(RowOf(view.SG, 0),
              (Row{"No.Urut", "Kode/Nama Subyek", "Skor Ganjil", "Skor Genap", "Skor Total"}));
    // The grid shows the whole name.
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "Kusumawardhani Putri", "   0", "   0", "   0"}));
    EXPECT_EQ(RowOf(view.SG, 3), (Row{"3", "Citra", "   2", "   3", "   5"}));

    view.BuildReport(true);
    const std::vector<std::string> expected = {
        "RELIABILITAS TES",
        "================",
        "",
        "Rata2= 3.00",
        "Simpang Baku= 2.45",
        "KorelasiXY= 0.80",
        "Reliabilitas Tes= 0.89",
        "Nama berkas: BELUM_ADA_NAMA.NLR",
        "",
        " No.Urut  Kode/Nama Subyek  Skor Ganjil " + Sp(2) + "Skor Genap " + Sp(2) + "Skor Total ",
        Sp(7) + "1 " + " Kusumawardhan... " + Sp(11) + "0 " + Sp(11) + "0 " + Sp(11) + "0 ",
        Sp(7) + "2 " + Sp(13) + "Budi " + Sp(11) + "1 " + Sp(11) + "1 " + Sp(11) + "2 ",
        Sp(7) + "3 " + Sp(12) + "Citra " + Sp(11) + "2 " + Sp(11) + "3 " + Sp(11) + "5 ",
        Sp(7) + "4 " + Sp(13) + "Dodi " + Sp(11) + "3 " + Sp(11) + "2 " + Sp(11) + "5 ",
        "",
        "",
        "",
    };
    EXPECT_EQ(world.Preview(), expected);
    EXPECT_EQ(expected[10].size(), 66u);
}

TEST(TFReliabilitasTes, OneItemGivesNanLabelsAndReportLines) {
    ViewWorld world;
    world.SetRaw("a", 2, std::vector<std::string>{"a", "b", "a"});
    world.Score();
    TFReliabilitasTes& view = world.windows.Reliabilitas;
    view.UpdateView();
    EXPECT_EQ(view.LKorelasiXY, " NAN");
    EXPECT_EQ(view.LReliabilitas, " NAN");
    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[5], "KorelasiXY=  NAN");
    EXPECT_EQ(lines[6], "Reliabilitas Tes=  NAN");
}

TEST(TFReliabilitasTes, ComputesOnceUntilTheScoresChange) {
    ViewWorld world;
    world.SetRaw("aa", 2, std::vector<std::string>{"aa", "ab"});
    world.Score();
    TFReliabilitasTes& view = world.windows.Reliabilitas;
    view.UpdateView();
    EXPECT_FALSE(world.app.Reliabilitas.NeedsRecalc);
    SubjectScore row = world.app.Skor.Items(1);
    row.Nama = "Ganti";
    world.app.Skor.List().Set(1, row);
    view.UpdateView();
    EXPECT_EQ(view.SG.Cell(1, 2), "S2");

    world.SetRaw("aa", 2, std::vector<Subject>{{"Rina", "aa"}, {"Sari", "bb"}});
    world.Score();
    view.UpdateView();
    EXPECT_EQ(view.SG.Cell(1, 1), "Rina");
    EXPECT_EQ(view.SG.Cell(4, 2), "   0");
}

}  // namespace
}  // namespace nilara::viewtest
