// The Rasch window: its grids show the estimation's figures with the user's
// decimal separator, flagged fit cells follow the limits the user edits, a
// new extreme-score rule estimates again, no figures bring a message, and
// "Cetak" prints the Rasch report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "core/RaschTables.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"
#include "workflow/RaschWorkflow.h"

namespace nilara::viewtest {
namespace {

// Answers to the key "abcd" from 0/1 patterns: a 1 is the key's letter, a 0
// the next letter.
std::vector<std::string> Answers(const std::vector<std::string>& patterns) {
    const std::string key = "abcd";
    std::vector<std::string> answers;
    for (const std::string& pattern : patterns) {
        std::string answer;
        for (size_t i = 0; i < pattern.size(); ++i)
            answer +=
                pattern[i] == '1' ? key[i] : static_cast<char>(key[i] == 'd' ? 'a' : key[i] + 1);
        answers.push_back(answer);
    }
    return answers;
}

// Thirteen subjects, two of them extreme (0000 and 1111).
const std::vector<std::string> kPatterns = {"1100", "1010", "1110", "0110", "1000", "0100", "1101",
                                            "0011", "1011", "0111", "0001", "1111", "0000"};

struct RaschWorld : ViewWorld {
    TFAnalisisRasch& view = windows.AnalisisRasch;
    explicit RaschWorld(const std::vector<std::string>& patterns = kPatterns) {
        SetRaw("abcd", 4, Answers(patterns));
    }
};

// The grid row of item `item` (1-based), or 0.
int ItemRow(const TextGrid& grid, int item) {
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cell(0, r) == std::to_string(item)) return r;
    return 0;
}

class RaschViewSeparator : public testing::TestWithParam<char> {};

TEST_P(RaschViewSeparator, ShowsTheEstimatedFigures) {
    RaschWorld world;
    const char separator = GetParam();
    world.app.Global.DecimalSeparator = separator;
    world.view.UpdateView();
    ASSERT_NE(world.view.Run(), nullptr);
    const RaschResult& r = world.view.Run()->Result;
    ASSERT_TRUE(r.Message.empty()) << r.Message;
    EXPECT_EQ(world.view.LjumSubyek, "13");
    EXPECT_EQ(world.view.LButir, "4");
    EXPECT_EQ(world.view.LDalamFit, "11");

    const auto fixed = [separator](double value, int decimals) {
        return FormatFixed(value, 0, decimals, separator);
    };
    // Items: difficulty, SE, infit MNSQ and outfit t of each.
    const TextGrid& items = world.view.SGButir;
    ASSERT_EQ(items.RowCount(), 5);
    for (const RaschItem& item : r.Items) {
        const int row = ItemRow(items, item.Item + 1);
        ASSERT_GT(row, 0);
        EXPECT_EQ(items.Cell(2, row), fixed(item.Difficulty, 3));
        EXPECT_EQ(items.Cell(3, row), fixed(item.Se, 3));
        EXPECT_EQ(items.Cell(4, row), fixed(item.Fit.InfitMsq, 3));
        EXPECT_EQ(items.Cell(7, row), fixed(item.Fit.OutfitT, 2));
        EXPECT_NE(items.Cell(2, row).find(separator), std::string_view::npos);
    }
    // The score table: scores 0 ... 4, the ends extreme.
    const TextGrid& scores = world.view.SGSkor;
    ASSERT_EQ(scores.RowCount(), 6);
    for (int s = 0; s <= 4; ++s) {
        EXPECT_EQ(scores.Cell(0, s + 1), std::to_string(s));
        EXPECT_EQ(scores.Cell(1, s + 1), fixed(r.ScoreTable[s].Measure, 3));
    }
    // Subjects in the raw data's order, named, with their score's measure.
    const TextGrid& persons = world.view.SGSubyek;
    ASSERT_EQ(persons.RowCount(), 14);
    EXPECT_EQ(persons.Cell(0, 3), "3");
    EXPECT_EQ(persons.Cell(1, 3), "3");  // 1110
    EXPECT_EQ(persons.Cell(2, 3), fixed(r.ScoreTable[3].Measure, 3));
    EXPECT_EQ(persons.Cell(persons.ColCount() - 1, 3), "S3");
    // The summary: the reliabilities as computed, whatever their sign.
    const TextGrid& summary = world.view.SGRingkasan;
    EXPECT_EQ(RowOf(summary, 0), (std::vector<std::string>{"No", "Ukuran", "Nilai"}));
    bool personReliability = false;
    for (int row = 1; row < summary.RowCount(); ++row)
        if (summary.Cell(1, row) == "Reliabilitas separasi subyek")
            personReliability = summary.Cell(2, row) == fixed(r.PersonReliability, 3);
    EXPECT_TRUE(personReliability);
    EXPECT_TRUE(world.prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Separators, RaschViewSeparator, testing::Values('.', ','));

TEST(RaschView, EditedLimitsFlagCellsAndANewExtremeRuleEstimatesAgain) {
    RaschWorld world;
    int estimations = 0;
    world.view.LongWorkCells = 0;
    world.view.RunLong = [&](const std::function<void(Progress&)>& work) {
        ++estimations;
        work(NoProgress());
    };
    world.view.UpdateView();
    ASSERT_EQ(estimations, 1);
    const TextGrid& items = world.view.SGButir;
    const RaschResult& first = world.view.Run()->Result;
    const double largest =
        std::max_element(first.Items.begin(), first.Items.end(), [](const auto& a, const auto& b) {
            return a.Fit.InfitMsq < b.Fit.InfitMsq;
        })->Fit.InfitMsq;
    const int row = ItemRow(items, std::max_element(
                                       first.Items.begin(), first.Items.end(),
                                       [](const auto& a, const auto& b) {
                                           return a.Fit.InfitMsq < b.Fit.InfitMsq;
                                       })->Item +
                                       1);
    ASSERT_GT(row, 0);
    const auto flagged = [&] {
        return world.view.Style(items, 4, row).background == styles::Warning().background;
    };
    ASSERT_FALSE(flagged()) << "the defaults flag nothing on this test";

    // Limits just below the largest infit MNSQ: that cell and the item's flags.
    RaschOptions limits;
    limits.MnsqHigh = largest - 1e-6;
    limits.MnsqLow = 0;
    limits.TLimit = 100;
    world.prompts.raschLimitsTyped = limits;
    world.view.BatasKesesuaian();
    EXPECT_EQ(estimations, 1) << "new limits need no new estimation";
    EXPECT_TRUE(flagged());
    EXPECT_NE(items.Cell(8, row).find("MNSQ infit di luar batas"), std::string_view::npos);

    // "Batal" keeps everything.
    world.prompts.raschLimitsTyped.reset();
    world.view.BatasKesesuaian();
    EXPECT_TRUE(flagged());

    // Another extreme-score rule: the measures of scores 0 and k move.
    const std::string lowest = std::string(world.view.SGSkor.Cell(1, 1));
    limits.ExtremeOffset = 0.5;
    world.prompts.raschLimitsTyped = limits;
    world.view.BatasKesesuaian();
    EXPECT_EQ(estimations, 2);
    const RaschResult& again = world.view.Run()->Result;
    EXPECT_EQ(world.view.SGSkor.Cell(1, 1), FormatFixed(again.ScoreTable[0].Measure, 0, 3, '.'));
    EXPECT_NE(world.view.SGSkor.Cell(1, 1), lowest);
    std::vector<double> difficulties;
    for (const RaschItem& item : again.Items) difficulties.push_back(item.Difficulty);
    EXPECT_NEAR(again.ScoreTable[0].Measure, MeasureOfScore(difficulties, 0.5).Measure, 1e-9);
}

TEST(RaschView, NoFiguresBringAMessageAndEmptyGrids) {
    struct Case {
        const char* what;
        std::vector<std::string> patterns;
    };
    const Case cases[] = {
        {"every subject extreme", {"1111", "0000", "1111"}},
        {"a single subject", {"1100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaschWorld world(c.patterns);
        world.view.UpdateView();
        ASSERT_NE(world.view.Run(), nullptr);
        const std::string message = world.view.Run()->Result.Message;
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(world.prompts.messages, std::vector<std::string>{message});
        EXPECT_LE(world.view.SGButir.RowCount(), 2);
        EXPECT_LE(world.view.SGSubyek.RowCount(), 2);
        // Shown again on the same scores: no second box.
        world.view.UpdateView();
        EXPECT_EQ(world.prompts.messages.size(), 1u);
    }
}

TEST(RaschView, PrintsTheRaschReportAndEstimatesAsLongWork) {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    prompts.preview = &windows.Results.MemoCetak.MCetak;
    ViewWorld::FillRaw(app.Mentah, "abcd", 4, ViewWorld::Named(Answers(kPatterns)));
    TFAnalisisRasch& view = windows.Results.AnalisisRasch;
    view.UpdateView();
    EXPECT_EQ(prompts.longRuns, 0) << "a small test needs no progress dialog";
    view.LongWorkCells = 13 * 4;
    app.Mentah.MarkChanged();
    view.UpdateView();
    EXPECT_EQ(prompts.longRuns, 1);
    view.UpdateView();
    EXPECT_EQ(prompts.longRuns, 1) << "the same scores are not estimated again";
    view.Cetak();
    ASSERT_EQ(prompts.previewTexts.size(), 1u);
    const std::vector<std::string>& lines = prompts.previewTexts[0];
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "ANALISIS RASCH");
    for (const char* title :
         {"RINGKASAN MODEL RASCH (CML)", "BUTIR: KESUKARAN (LOGIT) DAN KESESUAIAN",
          "TABEL SKOR KE UKURAN (LOGIT)", "SUBYEK: UKURAN DAN KESESUAIAN"})
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) {
                                   return line.find(title) != std::string::npos;
                               }),
                  lines.end())
            << title;
}

}  // namespace
}  // namespace nilara::viewtest
