// The correlation view: NaN cells, and the report that ends with the table
// of critical values.
#include <gtest/gtest.h>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

// Builds a run of n spaces for spelling out the right-aligned report columns.
std::string Sp(int n) {
    return std::string(n, ' ');
}

TEST(TFKorelasiButir, NanCellsAndTheReport) {
    // Item 1 right for everyone: no variance, NaN. Item 2 follows the total
    // exactly: 1.000 (df 2 uses the first row of the table).
    ViewWorld world;
    // With key "ab", item 1 is right for all four subjects, so its score has no variance. Item 2
    // is right only for the first two, so it moves exactly with the totals 2, 2, 1, 1.
    world.SetRaw("ab", 2, std::vector<std::string>{"ab", "ab", "ac", "ac"});
    world.Score();
    TFKorelasiButir& view = world.windows.KorelasiButir;
    view.Showing();
    EXPECT_EQ(view.LjumSubyek, "4");
    EXPECT_EQ(view.LButirSoal, "2");
    ASSERT_EQ(view.SG.RowCount(), 3);
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No Butir", "Korelasi", "Signifikansi"}));
    // NaN shows as " NAN", with a leading space, in the correlation column and as "NAN" in the
    // significance column.
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", " NAN", "NAN"}));
    EXPECT_EQ(RowOf(view.SG, 2), (Row{"2", "1.000", "Sangat Signifikan"}));

    // The extra button shows one info message and leaves the grid as it was.
    view.ExtraButtonClicked();
    EXPECT_EQ(world.prompts.infoShown, 1);
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", " NAN", "NAN"}));

    // world.Preview() returns the lines this report sent to the preview.
    view.BuildReport(true);
    std::vector<std::string> expected = {
        "KORELASI SKOR BUTIR DG SKOR TOTAL",
        "=================================",
        "",
        "Jumlah Subyek= 4",
        "Butir Soal= 2",
        "Nama berkas: BELUM_ADA_NAMA.NLR",
        "",
        Sp(13) + "No Butir " + Sp(13) + "Korelasi " + Sp(9) + "Signifikansi ",
        Sp(20) + "1 " + Sp(17) + " NAN " + Sp(18) + "NAN ",
        Sp(20) + "2 " + Sp(16) + "1.000 " + Sp(4) + "Sangat Signifikan ",
        "",
        "",
        "",
        "",
        " Catatan: Batas signifikansi koefisien korelasi sebagaai berikut:",
        "",
        "           df (N-2)  P=0,05  P=0,01     df (N-2)  P=0,05  P=0,01",
        "              10     0,576   0,708         60     0,250   0,325",
        "              15     0,482   0,606         70     0,233   0,302",
        "              20     0,423   0,549         80     0,217   0,283",
        "              25     0,381   0,496         90     0,205   0,267",
        "              30     0,349   0,449        100     0,195   0,254",
        "              40     0,304   0,393        125     0,174   0,228",
        "              50     0,273   0,354       >150     0,159   0,208",
        "",
        "           Bila koefisien = 0,000  berarti tidak dapat dihitung.",
        "",
    };
    EXPECT_EQ(world.Preview(), expected);
    // The header is 13 + 9 + 13 + 9 + 9 + 13 = 66 characters and row 1 is 20 + 2 + 17 + 5 + 18 + 4
    // = 66, so the table lines all have the same width.
    EXPECT_EQ(expected[7].size(), 66u);
    EXPECT_EQ(expected[8].size(), 66u);
}

}  // namespace
}  // namespace nilara::viewtest
