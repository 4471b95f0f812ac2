// Fixing a wrong key in one step: the statistics point at it, ChangeKey
// fixes it as the editor would, and changing it back undoes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara {
namespace {

const std::string kWrongKey = NILARA_TEST_DATA "/stats/kunci-salah.nlr";
const std::string kRightKey = NILARA_TEST_DATA "/stats/kunci-benar.nlr";

// Each subject's item marks and total, in raw order.
std::vector<std::string> ScoresInRawOrder(const TDataSkor& skor) {
    std::vector<std::string> rows(skor.Count());
    for (int i = 0; i < skor.Count(); ++i) {
        const SubjectScore row = skor.Items(i);
        rows.at(row.UrutanAwal) = std::string(row.SkorButir) + " " + std::to_string(row.SkorAkhir);
    }
    return rows;
}

bool EveryAnalysisStale(const AppObjects& app) {
    return app.Reliabilitas.NeedsRecalc && app.Pembeda.NeedsRecalc && app.Kesukaran.NeedsRecalc &&
           app.Korelasi.NeedsRecalc && app.Pengecoh.NeedsRecalc;
}

TEST(KeyWorkflowTest, TheSuggestedKeyFixesTheItemAndChangingBackUndoesIt) {
    AppObjects right;
    OpenProject(right, kRightKey);
    const StatisticsResult fixedStats = RunStatistics(right);

    AppObjects app;
    OpenProject(app, kWrongKey);
    const StatisticsResult before = RunStatistics(app);
    const std::vector<std::string> wrongScores = ScoresInRawOrder(app.Skor);
    ASSERT_TRUE(before.Items[4].Flags.Has(StatFlag::WrongKey));
    ASSERT_EQ(before.Items[4].SuggestedKey, 'b');
    ASSERT_FALSE(app.Mentah.IsModified());
    ASSERT_FALSE(EveryAnalysisStale(app));

    ChangeKey(app, 5, before.Items[4].SuggestedKey);
    EXPECT_EQ(app.Mentah.Kunci, "abcdb");
    EXPECT_TRUE(app.Mentah.IsModified());
    EXPECT_FALSE(app.Mentah.IsNeedRecalc);  // scored again already
    EXPECT_TRUE(EveryAnalysisStale(app));
    EXPECT_EQ(ScoresInRawOrder(app.Skor), ScoresInRawOrder(right.Skor));

    const StatisticsResult after = RunStatistics(app);
    for (const ItemStatistics& item : after.Items)
        EXPECT_FALSE(item.Flags.Has(StatFlag::WrongKey)) << item.Item;
    EXPECT_EQ(after.Test.Kr20, fixedStats.Test.Kr20);
    EXPECT_EQ(after.Test.SplitHalf, fixedStats.Test.SplitHalf);

    ChangeKey(app, 5, 'a');
    EXPECT_EQ(app.Mentah.Kunci, "abcda");
    EXPECT_EQ(ScoresInRawOrder(app.Skor), wrongScores);
    EXPECT_TRUE(RunStatistics(app).Items[4].Flags.Has(StatFlag::WrongKey));
}

TEST(KeyWorkflowTest, TheKeyIsStoredAsTypedInOneCellPerItem) {
    AppObjects app;
    OpenProject(app, kRightKey);
    app.Mentah.Kunci = "ab";  // a key row the editor shows with three empty cells
    ChangeKey(app, 4, 'D');
    EXPECT_EQ(app.Mentah.Kunci, "ab#D#");
    // Scored as the editor's key would be: "D" matches "d" and "D".
    AppObjects typed;
    OpenProject(typed, kRightKey);
    typed.Mentah.Kunci = "ab#d#";
    BringScoresUpToDate(typed);
    EXPECT_EQ(ScoresInRawOrder(app.Skor), ScoresInRawOrder(typed.Skor));
}

TEST(KeyWorkflowTest, AnItemOrLetterOutOfRangeChangesNothing) {
    const struct {
        int item;
        char letter;
        const char* message;
    } cases[] = {
        {0, 'a', "Butir nomor 0 tidak ada"},          {6, 'a', "Butir nomor 6 tidak ada"},
        {1, 'e', "Kunci butir 1 harus huruf a sd d"}, {2, 'E', "Kunci butir 2 harus huruf a sd d"},
        {3, '*', "Kunci butir 3 harus huruf a sd d"}, {3, '#', "Kunci butir 3 harus huruf a sd d"},
    };
    for (const auto& c : cases) {
        AppObjects app;
        OpenProject(app, kWrongKey);
        RunStatistics(app);
        const std::vector<std::string> scores = ScoresInRawOrder(app.Skor);
        try {
            ChangeKey(app, c.item, c.letter);
            ADD_FAILURE() << "no error for " << c.item << c.letter;
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(app.Mentah.Kunci, "abcda");
        EXPECT_FALSE(app.Mentah.IsModified());
        EXPECT_FALSE(EveryAnalysisStale(app));
        EXPECT_EQ(ScoresInRawOrder(app.Skor), scores);
    }
}

}  // namespace
}  // namespace nilara
