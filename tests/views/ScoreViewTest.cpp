// The two score views: grid shape and content, the shared sort check box,
// the weight dialog and their reports.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "views/ScriptedPrompts.h"
#include "views/ViewMessages.h"
#include "views/ViewTestSupport.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::viewtest {
namespace {

using Row = std::vector<std::string>;

std::string Sp(int n) {
    return std::string(n, ' ');
}

// Raw scores 3, 4, 0, 3: mean 2.5, SD sqrt(9 / 3) = 1.732...
void SetFour(ViewWorld& world) {
    world.SetRaw(
        "abcd", 4,
        std::vector<Subject>{{"Ani", "abcc"}, {"Budi", "abcd"}, {"Citra", ""}, {"Dodi", "abdd"}});
}

const Row kAni = {"Ani", "3", "1", "1", "1", "-"};
const Row kBudi = {"Budi", "4", "1", "1", "1", "1"};
const Row kCitra = {"Citra", "0", "*", "*", "*", "*"};
const Row kDodi = {"Dodi", "3", "1", "1", "-", "1"};

// The data rows of the score grid, each with its "No.Urut" in front.
void ExpectRows(const TextGrid& grid, const std::vector<Row>& rows) {
    ASSERT_EQ(grid.RowCount(), static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        Row expected = {std::to_string(r + 1)};
        expected.insert(expected.end(), rows[r].begin(), rows[r].end());
        EXPECT_EQ(RowOf(grid, static_cast<int>(r + 1)), expected) << "row " << r + 1;
    }
}

TEST(TFSkor, FillsOneRowPerSubjectAndOneColumnPerItem) {
    ViewWorld world;
    SetFour(world);
    TFSkor& view = world.windows.Skor;
    view.UpdateView();
    EXPECT_EQ(view.SG.ColCount(), 4 + 3);
    EXPECT_EQ(RowOf(view.SG, 0), (Row{"No.Urut", "Kode/Nama Subyek", "Skor", "1", "2", "3", "4"}));
    ExpectRows(view.SG, {kAni, kBudi, kCitra, kDodi});
    EXPECT_EQ(view.LRata2, "2.50");
    EXPECT_EQ(view.LSD, "1.73");
    EXPECT_FALSE(view.SortChecked());
}

TEST(TFSkor, EmptyScoreListGivesFourColumnsAndTwoRows) {
    ViewWorld world;
    SetFour(world);
    TFSkor& view = world.windows.Skor;
    view.UpdateView();
    world.app.Skor.Reset();  // no subjects, no items
    view.FillGrid();
    EXPECT_EQ(view.SG.ColCount(), 4);
    ASSERT_EQ(view.SG.RowCount(), 2);
    // Row 0 is fixed: the item headers are not cleared, only the size changes.
    EXPECT_EQ(view.SG.Cell(2, 0), "Skor");
    for (int c = 1; c < 4; ++c) EXPECT_EQ(view.SG.Cell(c, 1), "") << c;
    EXPECT_EQ(view.LRata2, "0.00");

    // The box on an empty list changes nothing but its own tick.
    view.SortBoxClicked(true);
    EXPECT_TRUE(view.SortChecked());
    EXPECT_FALSE(world.app.Skor.IsUrutkanBerdSkor);
    view.FillGrid();
    EXPECT_FALSE(view.SortChecked());
}

TEST(TFSkor, SortBoxSortsByScoreAndRestoresRawOrder) {
    ViewWorld world;
    SetFour(world);
    TFSkor& view = world.windows.Skor;
    view.UpdateView();

    view.SortBoxClicked(true);
    EXPECT_TRUE(world.app.Skor.IsUrutkanBerdSkor);
    // Equal scores keep their raw order: Ani before Dodi. "No.Urut" counts
    // the displayed order.
    ExpectRows(view.SG, {kBudi, kAni, kDodi, kCitra});
    // The order belongs to the one score list: the weighted view shows it too.
    world.windows.SkorDibobot.FillGrid();
    EXPECT_EQ(world.windows.SkorDibobot.SG.Cell(1, 1), "Budi");
    EXPECT_TRUE(world.windows.SkorDibobot.SortChecked());

    view.SortBoxClicked(false);
    EXPECT_FALSE(world.app.Skor.IsUrutkanBerdSkor);
    ExpectRows(view.SG, {kAni, kBudi, kCitra, kDodi});
}

TEST(TFSkor, FillGridSetsTheBoxWithoutSorting) {
    ViewWorld world;
    SetFour(world);
    world.Score();
    world.app.Skor.IsUrutkanBerdSkor = true;  // as a file may store it
    TFSkor& view = world.windows.Skor;
    view.FillGrid();
    EXPECT_TRUE(view.SortChecked());
    ExpectRows(view.SG, {kAni, kBudi, kCitra, kDodi});
}

TEST(TFSkor, LabelsUseTwoDecimalsAndTheUsersSeparator) {
    ViewWorld world;
    SetFour(world);
    world.Score();
    world.app.Skor.Rata2 = 12.5L;
    world.app.Skor.SD = 0;
    TFSkor& view = world.windows.Skor;
    view.FillGrid();
    EXPECT_EQ(view.LRata2, "12.50");
    EXPECT_EQ(view.LSD, "0.00");
    world.app.Global.DecimalSeparator = ',';
    view.FillGrid();
    EXPECT_EQ(view.LRata2, "12,50");
    EXPECT_EQ(view.LSD, "0,00");
}

TEST(TFSkor, ReportHeaderNotesTheScoreOrderOnlyWhenTicked) {
    ViewWorld world;
    SetFour(world);
    TFSkor& view = world.windows.Skor;
    view.UpdateView();
    view.SortBoxClicked(true);
    view.Cetak();
    EXPECT_EQ(world.prompts.previews, 1);
    const std::vector<std::string> expected = {
        "SKOR DATA",
        "=========",
        "",
        "Rata2= 2.50",
        "Standar Deviasi= 1.73",
        "Keterangan: data terurut berdasarkan skor (tinggi ke rendah)",
        "Nama berkas: BELUM_ADA_NAMA.NLR",
        "",
        " No.Urut  Kode/Nama Subyek  Skor   1   2   3   4 ",
        Sp(7) + "1 " + Sp(13) + "Budi " + Sp(4) + "4 " + "  1   1   1   1 ",
        Sp(7) + "2 " + Sp(14) + "Ani " + Sp(4) + "3 " + "  1   1   1   - ",
        Sp(7) + "3 " + Sp(13) + "Dodi " + Sp(4) + "3 " + "  1   1   -   1 ",
        Sp(7) + "4 " + Sp(12) + "Citra " + Sp(4) + "0 " + "  *   *   *   * ",
        "",
        "",
        "",
    };
    EXPECT_EQ(world.prompts.previewTexts.at(0), expected);

    view.SortBoxClicked(false);
    view.BuildReport(true);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], "Standar Deviasi= 1.73");
    EXPECT_EQ(lines[5], "Nama berkas: BELUM_ADA_NAMA.NLR");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), msg::kKeterangan), 0);
}

TEST(TFSkor, MissingKeyIsShownAndTheGridKeepsItsText) {
    ViewWorld world;
    SetFour(world);
    TFSkor& view = world.windows.Skor;
    view.UpdateView();
    world.app.Mentah.Kunci.clear();
    world.app.Mentah.IsNeedRecalc = true;
    view.Showing();
    ASSERT_EQ(world.prompts.errors.size(), 1u);
    EXPECT_NE(world.prompts.errors[0].find("kunci belum diisi"), std::string::npos);
    EXPECT_EQ(view.SG.RowCount(), 5);
    EXPECT_EQ(view.SG.Cell(1, 2), "Budi");
    EXPECT_EQ(world.app.Skor.Count(), 0);
}

// 7 right, 2 wrong and 1 blank answer.
void SetSevenTwoOne(ViewWorld& world) {
    world.SetRaw("abcdabcdab", 4, std::vector<std::string>{"abcdabcab*"});
}

// As nilara-cli opens a project, without the main window: both score windows
// show the stored scores (Ani's 7, where scoring would give 2).
TEST(ResultWindows, AnOpenedProjectShowsItsStoredScores) {
    ViewWorld world;
    maintest::ScratchFolder dir;
    const std::string path = dir.File("tersimpan.nlr");
    maintest::WriteText(path, maintest::ProjectXml());
    OpenProject(world.app, path);
    world.windows.ProjectOpened();
    EXPECT_EQ(RowOf(world.windows.Skor.SG, 1), (Row{"1", "Ani", "7", "1", "1"}));
    EXPECT_EQ(RowOf(world.windows.SkorDibobot.SG, 1), (Row{"1", "Ani", "2", "0", "0", "7", "7"}));
    EXPECT_TRUE(world.prompts.errors.empty());
}

TEST(TFSkorDibobot, NewWeightsRecomputeTheWeightedScore) {
    ViewWorld world;
    SetSevenTwoOne(world);
    TFSkorDibobot& view = world.windows.SkorDibobot;
    view.UpdateView();
    EXPECT_EQ(RowOf(view.SG, 0),
              (Row{"No ", "Kode/Nama", "Benar", "Salah", "Kosong", "Skr Asli", "Skr Bobot"}));
    ASSERT_EQ(view.SG.RowCount(), 2);
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "S1", "7", "2", "1", "7", "7"}));
    EXPECT_EQ(view.Lbobotbenar, "1");
    EXPECT_EQ(view.LbobotSalah, "0");

    world.app.Mentah.Saved();
    world.prompts.weightFields = {{"4", "-1"}};
    view.GantiBobot();
    EXPECT_TRUE(world.prompts.dialogClosed);
    EXPECT_EQ(world.app.Skor.BobotBetul, 4);
    EXPECT_EQ(world.app.Skor.BobotSalah, -1);
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "S1", "7", "2", "1", "7", "26"}));
    EXPECT_EQ(view.Lbobotbenar, "4");
    EXPECT_EQ(view.LbobotSalah, "-1");
    EXPECT_FALSE(world.app.Mentah.IsModified());  // weights reach the file only with a save

    // "Batal": weights, labels and grid stay.
    world.prompts.weightFields.reset();
    view.GantiBobot();
    EXPECT_EQ(world.app.Skor.BobotBetul, 4);
    EXPECT_EQ(world.app.Skor.BobotSalah, -1);
    EXPECT_EQ(RowOf(view.SG, 1), (Row{"1", "S1", "7", "2", "1", "7", "26"}));
    EXPECT_EQ(view.LbobotSalah, "-1");
}

TEST(TFSkorDibobot, ReportAlignsItsValuesAndAlwaysStartsANewPreview) {
    ViewWorld world;
    SetSevenTwoOne(world);
    TFSkorDibobot& view = world.windows.SkorDibobot;
    view.UpdateView();
    world.prompts.weightFields = {{"4", "-1"}};
    view.GantiBobot();
    world.windows.MemoCetak.MCetak.Add("alt");
    view.BuildReport(false);
    // Widths 3, 13, 5, 5, 7, 8, 9: every column fits in one block.
    const std::vector<std::string> expected = {
        "SKOR DATA DIBOBOT",
        "=================",
        "",
        "Jumlah Subyek   = 1",
        "Jumlah butir    = 10",
        "Bobot jwb benar = 4",
        "Bobot jwb salah = -1",
        "Nama berkas: BELUM_ADA_NAMA.NLR",
        "",
        " No  " + Sp(5) + "Kode/Nama " + " Benar " + " Salah " + "  Kosong " + " Skr Asli " +
            " Skr Bobot ",
        Sp(3) + "1 " + Sp(12) + "S1 " + Sp(5) + "7 " + Sp(5) + "2 " + Sp(7) + "1 " + Sp(8) + "7 " +
            Sp(8) + "26 ",
        "",
        "",
        "",
    };
    EXPECT_EQ(world.Preview(), expected);
}

}  // namespace
}  // namespace nilara::viewtest
