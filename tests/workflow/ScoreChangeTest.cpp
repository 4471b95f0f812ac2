// The before/after table of an item's rule change: each subject's total
// before and after, in raw order whatever order the score list was in, and
// undoing the change gives the totals back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Fixtures.h"
#include "core/Groups.h"
#include "core/ItemRules.h"
#include "core/Messages.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {
namespace {

// Five subjects, four items; key "abcd": totals 4, 3, 3, 2, 1.
const std::vector<std::string> kSmall = {"abcd", "abca", "bbcd", "ab*a", "cdc*"};
const std::vector<double> kPlain = {4, 3, 3, 2, 1};

struct ChangeCase {
    const char* name;
    int item;
    const char* keys;  // several keys; empty: voided as `voided`
    ItemVoid voided;
    const char* title;
    std::vector<double> after;
};

const ChangeCase kChanges[] = {
    {"credit",
     4,
     "",
     ItemVoid::Credit,
     "Butir 4 dianulir: semua peserta dianggap benar",
     {4, 4, 3, 3, 2}},
    {"drop",
     4,
     "",
     ItemVoid::Drop,
     "Butir 4 dianulir: tidak dihitung dalam skor dan analisis",
     {3, 3, 2, 2, 1}},
    {"keys",
     4,
     "AD",
     ItemVoid::None,
     "Butir 4: kunci A/D, salah satu dianggap benar",
     {4, 4, 3, 3, 1}},
    {"drop first",
     1,
     "",
     ItemVoid::Drop,
     "Butir 1 dianulir: tidak dihitung dalam skor dan analisis",
     {3, 2, 3, 1, 1}},
};

// The table's rows as (name, old, new, change).
void ExpectRows(const ResultTable& table, const std::vector<double>& before,
                const std::vector<double>& after) {
    ASSERT_EQ(table.Rows.size(), before.size());
    const auto cell = [&](size_t s, const char* key) -> const CellValue& {
        return table.Rows[s].at(static_cast<size_t>(table.ColumnIndex(key)));
    };
    for (size_t s = 0; s < before.size(); ++s) {
        const auto* name = std::get_if<std::string>(&cell(s, "Nama"));
        ASSERT_TRUE(name);
        EXPECT_EQ(*name, "S" + std::to_string(s + 1));
        const std::vector<std::pair<const char*, double>> figures = {
            {"SkorLama", before[s]}, {"SkorBaru", after[s]}, {"Selisih", after[s] - before[s]}};
        for (const auto& [key, value] : figures) {
            const auto* figure = std::get_if<double>(&cell(s, key));
            ASSERT_TRUE(figure) << key;
            EXPECT_EQ(*figure, value) << key << ", subject " << s + 1;
        }
    }
}

class ScoreChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ScoreChangeTest, ShowsEachTotalBeforeAndAfterAndUndoGivesThemBack) {
    const ChangeCase& c = GetParam();
    AppObjects app;
    test::FillRaw(app.Mentah, "abcd", 4, kSmall);
    BringScoresUpToDate(app);
    BringIntoScoreOrder(app.Skor);  // as the groups leave it

    const ItemRule rule{c.keys, c.voided};
    const std::optional<ResultTable> change = ChangeItemRuleCompared(app, c.item, rule);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Title, c.title);
    ExpectRows(*change, kPlain, c.after);
    ASSERT_EQ(app.Mentah.Rules.Log().size(), 1u);
    // The same rule again changes nothing and shows no table.
    EXPECT_FALSE(ChangeItemRuleCompared(app, c.item, rule));

    const ResultTable undo = UndoItemRuleCompared(app, 0);
    EXPECT_EQ(undo.Title, std::string("Dibatalkan: ") + c.title);
    ExpectRows(undo, c.after, kPlain);
    EXPECT_TRUE(app.Mentah.Rules.Empty());
}

INSTANTIATE_TEST_SUITE_P(HandWorked, ScoreChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// A project saved with a voided item and opened again: its analyses name
// the item "dianulir" without scoring again.
TEST(ScoreChangeTest, AnOpenedProjectAnalysesItsVoidedItem) {
    const std::string path = ::testing::TempDir() + "voided-item.nlr";
    {
        AppObjects app;
        test::FillRaw(app.Mentah, "abcd", 4, kSmall);
        BringScoresUpToDate(app);
        ASSERT_TRUE(ChangeItemRule(app, 2, {"", ItemVoid::Credit}));
        SaveProjectTo(app, path);
    }
    AppObjects app;
    OpenProject(app, path);
    ASSERT_FALSE(app.Mentah.IsNeedRecalc);
    Recompute(app, Analysis::Difficulty);
    EXPECT_EQ(app.Kesukaran.Items(1).Tafsiran, msg::kDianulir);
    EXPECT_NE(app.Kesukaran.Items(0).Tafsiran, msg::kDianulir);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace nilara
