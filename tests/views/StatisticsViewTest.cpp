// The four statistics windows: figures that cannot be computed read "-",
// flags are coloured, the report prints through the preview, and "Ganti
// Kunci..." fixes a probable wrong key in one step, the editor included.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "views/StatisticsMessages.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::viewtest {
namespace {

std::string StatsFile(const char* name) {
    return std::string(NILARA_TEST_DATA) + "/stats/" + name;
}

// Every subject's name and raw score after scoring `path`.
std::vector<std::string> ScoresOf(AppObjects& app) {
    std::vector<std::string> scores;
    for (int i = 0; i < app.Skor.Count(); ++i)
        scores.push_back(std::string(app.Skor.Items(i).Nama) + "=" +
                         std::to_string(app.Skor.Items(i).SkorAkhir));
    std::sort(scores.begin(), scores.end());
    return scores;
}

struct WindowsWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    TFStatistikButir& items = windows.Results.StatistikButir;

    explicit WindowsWorld(const char* file) {
        prompts.preview = &windows.Results.MemoCetak.MCetak;
        windows.Utama.OpenFile(StatsFile(file));
    }
};

TEST(StatistikButir, FlagsTheWrongKeyAndFixesItInOneStep) {
    WindowsWorld world("kunci-salah.nlr");
    world.items.UpdateView();
    const TextGrid& grid = world.items.SG;
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Cell(1, 5), "A");
    EXPECT_NE(grid.Cell(9, 5).find("Kunci mungkin salah"), std::string_view::npos);
    // The column is wide enough for the longest list of flags on one line.
    EXPECT_GT(grid.Cell(9, 5).size(), 50u) << grid.Cell(9, 5);
    EXPECT_GE(grid.ColWidth(9), 7 * static_cast<int>(grid.Cell(9, 5).size()));
    EXPECT_EQ(world.items.LKunciSalah, "1");
    EXPECT_EQ(world.items.Style(grid, 1, 5).background, colors::kRed);
    EXPECT_NE(world.items.Style(grid, 1, 1).background, colors::kRed);

    TFStatistikPilihan& options = world.windows.Results.StatistikPilihan;
    options.UpdateView();
    bool suggestionMarked = false;
    for (int r = 1; r < options.SG.RowCount(); ++r)
        if (options.SG.Cell(0, r) == "5" && options.SG.Cell(1, r) == "B")
            suggestionMarked = options.Style(options.SG, 1, r).background == colors::kRed;
    EXPECT_TRUE(suggestionMarked);

    // With no row chosen it offers the flagged item, the suggestion first;
    // "TIDAK" changes nothing.
    world.items.GantiKunci();
    ASSERT_EQ(world.prompts.keyQuestions.size(), 1u);
    EXPECT_EQ(world.prompts.keyQuestions[0].Proposed, 'b');
    EXPECT_EQ(world.prompts.keyQuestions[0].Letters, (std::vector<char>{'a', 'b', 'c', 'd'}));
    ASSERT_EQ(world.prompts.confirmTexts.size(), 1u);
    EXPECT_NE(world.prompts.confirmTexts[0].find("Butir 5: kunci sekarang A, yang disarankan B"),
              std::string::npos);
    EXPECT_EQ(world.app.Mentah.Kunci, "abcda");
    EXPECT_FALSE(world.app.Mentah.IsModified());

    world.prompts.confirmAnswer = true;
    world.items.GantiKunci();
    EXPECT_EQ(world.app.Mentah.Kunci, "abcdb");
    EXPECT_TRUE(world.app.Mentah.IsModified());
    EXPECT_EQ(world.items.LKunciSalah, "0");
    EXPECT_EQ(world.items.SG.Cell(1, 5), "B");
    // The editor's working copy holds the new key, so closing it keeps it.
    EXPECT_EQ(world.windows.Editor.SG.Cell(6, 1), "b");
    world.windows.Editor.Closing();
    EXPECT_EQ(world.app.Mentah.Kunci, "abcdb");

    AppObjects right;
    OpenProject(right, StatsFile("kunci-benar.nlr"));
    BringScoresUpToDate(right);
    EXPECT_EQ(ScoresOf(world.app), ScoresOf(right));
    EXPECT_TRUE(world.prompts.errors.empty());
}

// "Ganti Kunci..." acts on the row the teacher chose, flagged or not, with
// the letter the teacher picks; without a chosen row, on the flagged item.
struct ChosenKeyCase {
    const char* name;
    int row;                                    // chosen in the grid; 0: none
    std::optional<std::optional<char>> letter;  // picked; nullopt inside: "Batal"
    const char* question;                       // what the letter dialog asks
    const char* confirm;                        // the confirmation; empty: none asked
    const char* key;                            // afterwards
};

void PrintTo(const ChosenKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class ChosenKeyTest : public ::testing::TestWithParam<ChosenKeyCase> {};

TEST_P(ChosenKeyTest, ChangesTheKeyOfTheChosenItem) {
    const ChosenKeyCase& c = GetParam();
    WindowsWorld world("kunci-salah.nlr");
    world.items.UpdateView();
    world.items.CellSelected(world.items.SG, 3, c.row);
    world.prompts.confirmAnswer = true;
    world.prompts.keyLetter = c.letter;
    world.items.GantiKunci();
    ASSERT_EQ(world.prompts.keyQuestions.size(), 1u);
    EXPECT_EQ(world.prompts.keyQuestions[0].Text, c.question);
    if (*c.confirm) {
        ASSERT_EQ(world.prompts.confirmTexts.size(), 1u);
        EXPECT_EQ(world.prompts.confirmTexts[0].rfind(c.confirm, 0), 0u)
            << world.prompts.confirmTexts[0];
    } else {
        EXPECT_TRUE(world.prompts.confirmTexts.empty());
    }
    EXPECT_EQ(world.app.Mentah.Kunci, c.key);
    EXPECT_EQ(world.app.Mentah.IsModified(), std::string(c.key) != "abcda");
    EXPECT_TRUE(world.prompts.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    StatistikButir, ChosenKeyTest,
    ::testing::Values(
        ChosenKeyCase{"UnflaggedRow", 2, 'd',
                      "Butir 2: kunci sekarang B.\nPilih kunci jawaban yang benar:",
                      "Butir 2: kunci sekarang B.\nGanti kunci butir 2 menjadi D? ", "adcda"},
        ChosenKeyCase{"FlaggedRowOtherLetter", 5, 'c',
                      "Butir 5: kunci sekarang A, yang disarankan B.\n"
                      "Pilih kunci jawaban yang benar:",
                      "Butir 5: kunci sekarang A, yang disarankan B.\n"
                      "Ganti kunci butir 5 menjadi C? ",
                      "abcdc"},
        ChosenKeyCase{"NoRowTakesTheFlagged", 0, std::nullopt,
                      "Butir 5: kunci sekarang A, yang disarankan B.\n"
                      "Pilih kunci jawaban yang benar:",
                      "Butir 5: kunci sekarang A, yang disarankan B.\n"
                      "Ganti kunci butir 5 menjadi B? ",
                      "abcdb"},
        ChosenKeyCase{"Batal", 2, std::optional<char>{},
                      "Butir 2: kunci sekarang B.\nPilih kunci jawaban yang benar:", "", "abcda"},
        ChosenKeyCase{"SameLetter", 3, 'c',
                      "Butir 3: kunci sekarang C.\nPilih kunci jawaban yang benar:", "", "abcda"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatistikButir, WithoutAFlaggedItemNothingIsAsked) {
    WindowsWorld world("kunci-benar.nlr");
    world.items.UpdateView();
    world.prompts.confirmAnswer = true;
    world.items.GantiKunci();
    EXPECT_TRUE(world.prompts.confirmTexts.empty());
    EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kTidakAdaKunciSalah});
    EXPECT_FALSE(world.app.Mentah.IsModified());
}

TEST(StatistikButir, ShowsAKeyBeyondTheOptionsAndFlagsIt) {
    ViewWorld world;
    world.SetRaw("aF", 3, {"af", "bf", "ab", "cc"});  // three options: "f" lies beyond them
    TFStatistikButir& items = world.windows.StatistikButir;
    items.UpdateView();
    ASSERT_EQ(items.SG.RowCount(), 3);
    EXPECT_EQ(items.SG.Cell(1, 2), "F");
    EXPECT_NE(items.SG.Cell(9, 2).find("Kunci di luar pilihan"), std::string_view::npos);
    EXPECT_EQ(items.SG.Cell(9, 1).find("Kunci di luar pilihan"), std::string_view::npos);
    EXPECT_EQ(items.Style(items.SG, 1, 2).background, colors::kYellow);
    EXPECT_EQ(items.Style(items.SG, 1, 1).background, styles::Ordinary().background);
}

TEST(StatisticsViews, LinksFollowTheDataAndTheFlagLimitsTakeTheUsersChoice) {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    TFUtama& utama = windows.Utama;
    EXPECT_FALSE(utama.Enabled(MenuEntry::StatistikButir));
    EXPECT_TRUE(utama.Enabled(MenuEntry::BatasTanda));
    utama.OpenFile(StatsFile("kunci-benar.nlr"));
    for (MenuEntry entry : {MenuEntry::ReliabilitasLengkap, MenuEntry::StatistikButir,
                            MenuEntry::StatistikPilihan, MenuEntry::DistribusiSkor})
        EXPECT_TRUE(utama.Enabled(entry));

    TFStatistikButir& items = windows.Results.StatistikButir;
    items.UpdateView();
    const std::string easyBefore(items.SG.Cell(9, 1));
    FlagThresholds limits;
    limits.Easy = 0.5;
    prompts.thresholdsTyped = limits;
    utama.Click(MenuEntry::BatasTanda);
    EXPECT_EQ(windows.Results.Statistics.Thresholds.Easy, 0.5);
    items.UpdateView();
    EXPECT_EQ(easyBefore.find("Terlalu mudah"), std::string::npos);
    EXPECT_NE(items.SG.Cell(9, 1).find("Terlalu mudah"), std::string_view::npos);  // p = 7/12
}

TEST(StatisticsViews, FiguresThatCannotBeComputedReadADash) {
    ViewWorld world;
    world.SetRaw("ab", 4, {"ab"});  // one subject: no spread, no reliability
    TFReliabilitasLengkap& test = world.windows.ReliabilitasLengkap;
    test.UpdateView();
    EXPECT_EQ(test.SG.Cell(1, 1), "Jumlah subyek (N)");
    EXPECT_EQ(test.SG.Cell(2, 1), "1");
    EXPECT_EQ(test.SG.Cell(2, 4), "-");   // SD
    EXPECT_EQ(test.SG.Cell(2, 10), "-");  // KR-20
    EXPECT_EQ(test.LKr20, "-");

    TFDistribusiSkor& distribution = world.windows.DistribusiSkor;
    distribution.UpdateView();
    ASSERT_EQ(distribution.SG.RowCount(), 2);
    EXPECT_EQ(distribution.SG.Cell(0, 1), "2");
    EXPECT_EQ(distribution.SG.Cell(5, 1), "-");  // z
}

TEST(StatisticsViews, ReportPrintsTitleSummaryAndGridWithTheUsersSeparator) {
    ViewWorld world;
    world.app.Global.DecimalSeparator = ',';
    world.SetRaw("abcd", 4, {"abcd", "abca", "abdc", "bacd", "dcba", "abcd"});
    TFReliabilitasLengkap& test = world.windows.ReliabilitasLengkap;
    test.UpdateView();
    test.Cetak();
    ASSERT_EQ(world.prompts.previews, 1);
    const std::vector<std::string> lines = world.Preview();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "RELIABILITAS LENGKAP");
    EXPECT_EQ(lines[3], "Jumlah Subyek= 6");
    bool kr20 = false;
    for (const std::string& line : lines)
        if (line.find("Reliabilitas KR-20 (alfa)") != std::string::npos)
            kr20 = line.find(std::string(test.SG.Cell(2, 10))) != std::string::npos &&
                   test.SG.Cell(2, 10).find(',') != std::string_view::npos;
    EXPECT_TRUE(kr20);
}

}  // namespace
}  // namespace nilara::viewtest
