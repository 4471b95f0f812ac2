// The chart windows' logic: the map flags items with the user's limits, the
// option plots page through every item, and "Simpan Gambar..." proposes the
// chart's name and draws into the chosen file only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/ViewTestSupport.h"
#include "views/Windows.h"

namespace nilara::viewtest {
namespace {

struct ChartWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ResultWindows& results = windows.Results;

    ChartWorld() {
        prompts.preview = &results.MemoCetak.MCetak;
        windows.Utama.OpenFile(std::string(NILARA_TEST_DATA) + "/stats/kunci-salah.nlr");
    }
};

size_t FlaggedPoints(const DDMapData& map) {
    size_t n = 0;
    for (const DDPoint& point : map.Points) n += point.Flagged() ? 1 : 0;
    return n;
}

TEST(TFGrafik, TheMapFlagsWithTheUsersLimits) {
    ChartWorld world;
    world.windows.Utama.Click(MenuEntry::PetaButir);
    const DDMapData& map = world.results.PetaButir.DDMap();
    ASSERT_EQ(map.Points.size(), 5u);
    const size_t flaggedByDefault = FlaggedPoints(map);
    EXPECT_LT(flaggedByDefault, map.Points.size());

    // Every plotted item has a p above 0: with these limits each is flagged,
    // as too easy at least.
    world.results.Statistics.Thresholds.LowD = 1.0;
    world.results.Statistics.Thresholds.Easy = 0.0;
    world.windows.Utama.Click(MenuEntry::PetaButir);
    EXPECT_DOUBLE_EQ(map.LowD, 1.0);
    EXPECT_DOUBLE_EQ(map.Easy, 0.0);
    EXPECT_EQ(FlaggedPoints(map), map.Points.size());
    EXPECT_TRUE(world.prompts.errors.empty());
}

TEST(TFGrafik, OptionPlotsPageThroughEveryItem) {
    ChartWorld world;
    TFGrafik& plots = world.results.GrafikPilihan;
    world.windows.Utama.Click(MenuEntry::GrafikPilihan);
    ASSERT_EQ(plots.PageCount(), 5);
    EXPECT_EQ(plots.PageText(), "Butir 1 dari 5");
    EXPECT_FALSE(plots.CanGoBack());
    plots.Previous();
    EXPECT_EQ(plots.Page(), 0);
    for (int i = 0; i < 10; ++i) plots.Next();
    EXPECT_EQ(plots.PageText(), "Butir 5 dari 5");
    EXPECT_FALSE(plots.CanGoOn());
    EXPECT_EQ(plots.OptionPlots()[4].Item, 5);
    plots.Previous();
    // Shown again, the same item: it is still there.
    world.windows.Utama.Click(MenuEntry::GrafikPilihan);
    EXPECT_EQ(plots.PageText(), "Butir 4 dari 5");
    // Straight to an item by its number; one that has no plot moves nothing.
    EXPECT_TRUE(plots.GoToItem(2));
    EXPECT_EQ(plots.PageText(), "Butir 2 dari 5");
    for (const int missing : {0, 6, -1}) {
        EXPECT_FALSE(plots.GoToItem(missing)) << missing;
        EXPECT_EQ(plots.Page(), 1) << missing;
    }
}

TEST(TFGrafik, SimpanGambarProposesTheChartsNameAndDrawsIntoTheChosenFile) {
    ChartWorld world;
    const struct {
        TFGrafik* chart;
        int nexts;
        const char* proposed;
    } cases[] = {
        {&world.results.GrafikSkor, 0, "kunci-salah-histogram.png"},
        {&world.results.PetaButir, 0, "kunci-salah-peta-butir.png"},
        {&world.results.GrafikPilihan, 2, "kunci-salah-butir-3.png"},
    };
    size_t messages = 0;
    for (const auto& c : cases) {
        c.chart->Showing();
        for (int i = 0; i < c.nexts; ++i) c.chart->Next();
        std::vector<std::string> drawn;
        const auto save = [&](const std::string& path) { drawn.push_back(path); };
        world.prompts.exportAsked.clear();
        world.prompts.exportPath = "/tmp/chosen.svg";
        c.chart->SimpanGambar(save);
        world.prompts.exportPath.reset();  // cancelled
        c.chart->SimpanGambar(save);
        ASSERT_EQ(world.prompts.exportAsked.size(), 2u);
        // Once drawn, a message names the file; none after the cancel.
        ASSERT_FALSE(world.prompts.messages.empty()) << c.proposed;
        EXPECT_EQ(world.prompts.messages.back(),
                  "Gambar grafik disimpan di file:\n/tmp/chosen.svg");
        EXPECT_EQ(world.prompts.exportAsked[0].first, ExportKind::Picture);
        EXPECT_EQ(world.prompts.exportAsked[0].second, c.proposed);
        EXPECT_EQ(drawn, std::vector<std::string>{"/tmp/chosen.svg"}) << c.proposed;
        EXPECT_EQ(world.prompts.messages.size(), ++messages) << c.proposed;
    }
}

}  // namespace
}  // namespace nilara::viewtest
