// A result window shows the results of the project open now and of its
// current key, also when another command (the statistics windows, a run of
// every analysis) computed them after the window last showed: what it shows
// and prints is what a fresh run of the same steps shows and prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "views/ViewTestSupport.h"
#include "views/Windows.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/KeyWorkflow.h"

namespace nilara::viewtest {
namespace {

using Lines = std::vector<std::string>;

std::string DataFile(const std::string& name) {
    return std::string(NILARA_TEST_DATA) + "/" + name;
}

// Six subjects, four options; and twelve others (Ani ... Lukman), four
// options, key "abcdb"; the same twelve under a key whose item 5 the
// statistics flag as probably wrong ("a" for "b"); four subjects, five options.
const std::string kSix = DataFile("reports/enam-subyek.nlr");
const std::string kTwelve = DataFile("stats/kunci-benar.nlr");
const std::string kWrongKey = DataFile("stats/kunci-salah.nlr");
const std::string kFiveOptions = DataFile("reports/lima-pilihan.nlr");

struct World {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ResultWindows& results = windows.Results;

    World() { prompts.preview = &results.MemoCetak.MCetak; }

    // What every row of the window's grids holds.
    static Lines Rows(ResultView& view) {
        Lines rows;
        for (TextGrid* grid : view.Grids())
            for (int r = 0; r < grid->RowCount(); ++r) {
                std::string row;
                for (const std::string& cell : RowOf(*grid, r)) row += cell + "|";
                rows.push_back(row);
            }
        return rows;
    }

    // The window's report ("Cetak").
    Lines Report(ResultView& view) {
        view.BuildReport(true);
        return ViewWorld::Lines(results.MemoCetak.MCetak);
    }

    Lines Shown(ResultView& view) {
        Lines shown = Rows(view);
        const Lines report = Report(view);
        shown.insert(shown.end(), report.begin(), report.end());
        return shown;
    }

    // The preview shown last (by "Olah Semua Otomatis") holds `report`.
    bool LastPreviewHolds(const Lines& report) const {
        if (prompts.previewTexts.empty()) return false;
        const Lines& preview = prompts.previewTexts.back();
        return std::search(preview.begin(), preview.end(), report.begin(), report.end()) !=
               preview.end();
    }
};

// A fresh program's "Olah Semua Otomatis" on `path`, after `before`.
template <class Before>
void FreshRun(World& fresh, const std::string& path, Before before) {
    fresh.windows.Utama.OpenFile(path);
    before(fresh.app);
    fresh.windows.Utama.Click(MenuEntry::OlahSemua);
    ASSERT_TRUE(fresh.prompts.errors.empty()) << fresh.prompts.errors.front();
}

void ExpectEveryAnalysisAsFresh(World& world, World& fresh) {
    for (Analysis analysis : kAllAnalyses) {
        SCOPED_TRACE(static_cast<int>(analysis));
        ResultView& view = world.results.ViewOf(analysis);
        const Lines expected = fresh.Shown(fresh.results.ViewOf(analysis));
        const Lines shown = world.Shown(view);
        EXPECT_EQ(shown, expected);
    }
}

TEST(CurrentResults, AnotherProjectsStudentsNeverShowUnderItsName) {
    World world;
    TFUtama& utama = world.windows.Utama;
    utama.OpenFile(kSix);
    utama.Click(MenuEntry::OlahSemua);
    utama.OpenFile(kTwelve);
    utama.Click(MenuEntry::StatistikButir);  // computes the reliability for its summary
    utama.Click(MenuEntry::Reliabilitas);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();

    World fresh;
    FreshRun(fresh, kTwelve, [](AppObjects&) {});
    TFReliabilitasTes& reliability = world.results.Reliabilitas;
    const Lines expected = fresh.Shown(fresh.results.Reliabilitas);
    EXPECT_EQ(reliability.SG.Cell(1, 1), "Ani");
    EXPECT_EQ(reliability.SG.RowCount(), 13);
    EXPECT_EQ(world.Shown(reliability), expected);

    utama.Click(MenuEntry::OlahSemua);
    EXPECT_TRUE(world.LastPreviewHolds(fresh.Report(fresh.results.Reliabilitas)));
    ExpectEveryAnalysisAsFresh(world, fresh);
}

TEST(CurrentResults, AKeyFixedFromTheStatisticsGivesTheFiguresOfAFreshRun) {
    World world;
    TFUtama& utama = world.windows.Utama;
    utama.OpenFile(kWrongKey);
    utama.Click(MenuEntry::OlahSemua);
    utama.Click(MenuEntry::StatistikButir);
    world.prompts.confirmAnswer = true;
    world.results.StatistikButir.GantiKunci();  // item 5: "a" becomes "b"
    ASSERT_EQ(world.app.Mentah.Kunci, "abcdb");
    utama.Click(MenuEntry::OlahSemua);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();

    World fresh;
    FreshRun(fresh, kWrongKey, [](AppObjects& app) { ChangeKey(app, 5, 'b'); });
    EXPECT_TRUE(world.LastPreviewHolds(fresh.Report(fresh.results.Reliabilitas)));
    ExpectEveryAnalysisAsFresh(world, fresh);
}

// Each analysis window, shown for one project, then its analysis computed for
// another by a command other than the window's own.
class AnalysisWindowTest : public ::testing::TestWithParam<Analysis> {};

TEST_P(AnalysisWindowTest, RefillsFromResultsComputedElsewhere) {
    const Analysis analysis = GetParam();
    World world;
    ResultView& view = world.results.ViewOf(analysis);
    world.windows.Utama.OpenFile(kFiveOptions);
    world.results.SkorDibobot.UpdateView();
    view.UpdateView();
    world.windows.Utama.OpenFile(kTwelve);
    BringScoresUpToDate(world.app);
    Recompute(world.app, analysis);
    view.UpdateView();

    World fresh;
    fresh.windows.Utama.OpenFile(kTwelve);
    fresh.results.SkorDibobot.UpdateView();
    ResultView& freshView = fresh.results.ViewOf(analysis);
    freshView.UpdateView();
    EXPECT_EQ(world.Shown(view), fresh.Shown(freshView));
    EXPECT_TRUE(world.prompts.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryAnalysisWindow, AnalysisWindowTest,
                         ::testing::Values(Analysis::Reliability, Analysis::Discrimination,
                                           Analysis::Difficulty, Analysis::Correlation,
                                           Analysis::Distractors));

}  // namespace
}  // namespace nilara::viewtest
