// A voided item in the analyses beyond the classical ones: the KD figures
// leave a dropped item out and take a credited one as right for everyone,
// and the Rasch model is fitted without either.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Fixtures.h"
#include "core/ItemRules.h"
#include "core/PetaKd.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/KdWorkflow.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/RaschWorkflow.h"

namespace nilara {
namespace {

// Five subjects, four items; key "abcd". KD 3.1 holds items 1 and 2: item 1
// right for S1, S2, S4; item 2 right for all but S5.
const std::vector<std::string> kSmall = {"abcd", "abca", "bbcd", "ab*a", "cdc*"};
const std::vector<KdItem> kMap = {
    {1, "3.1", "Bilangan"}, {2, "3.1", ""}, {3, "3.2", "Pecahan"}, {4, "3.2", ""}};

TEST(VoidedItems, KdFiguresDropTheItemOrCountItRight) {
    struct Case {
        ItemVoid voided;
        int k31;                    // items of KD 3.1 that count
        std::vector<int> scores31;  // KD 3.1 score per subject, raw order
    };
    const Case cases[] = {
        {ItemVoid::None, 2, {2, 2, 1, 2, 0}},
        {ItemVoid::Drop, 1, {1, 1, 0, 1, 0}},
        {ItemVoid::Credit, 2, {2, 2, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.voided));
        AppObjects app;
        test::FillRaw(app.Mentah, "abcd", 4, kSmall);
        BringScoresUpToDate(app);
        if (c.voided != ItemVoid::None) {
            ASSERT_TRUE(ChangeItemRule(app, 2, {"", c.voided}));
        }
        BringScoresUpToDate(app);
        const KdResult kd = RunKdScores(app, kMap, 75);
        ASSERT_EQ(kd.Kd.size(), 2u);
        EXPECT_EQ(kd.Kd[0].K, c.k31);
        EXPECT_EQ(kd.Kd[1].K, 2);
        ASSERT_EQ(kd.Subjects(), 5u);
        for (size_t s = 0; s < 5; ++s) EXPECT_EQ(kd.Score(s, 0), c.scores31[s]) << "S" << s + 1;
    }
}

TEST(VoidedItems, TheRaschModelIsFittedWithoutThem) {
    // Forty subjects on six items, right answers spread so that every item
    // can be estimated.
    std::vector<std::string> answers;
    for (int s = 0; s < 40; ++s) {
        std::string row;
        for (int i = 0; i < 6; ++i)
            row += ((s * 7 + i * 3 + s / 5) % 10) < 3 + i ? "abcdef"[i] : 'x';
        answers.push_back(row);
    }
    AppObjects app;
    test::FillRaw(app.Mentah, "abcdef", 6, answers);
    const auto all = RunRasch(app);
    ASSERT_TRUE(all->Result.Message.empty()) << all->Result.Message;
    ASSERT_EQ(all->Result.K, 6);

    for (const ItemVoid voided : {ItemVoid::Credit, ItemVoid::Drop}) {
        SCOPED_TRACE(static_cast<int>(voided));
        AppObjects again;
        test::FillRaw(again.Mentah, "abcdef", 6, answers);
        BringScoresUpToDate(again);
        ASSERT_TRUE(ChangeItemRule(again, 3, {"", voided}));
        const auto run = RunRasch(again);
        ASSERT_TRUE(run->Result.Message.empty()) << run->Result.Message;
        EXPECT_EQ(run->Result.K, 5);
        for (const RaschItem& item : run->Result.Items) EXPECT_NE(item.Item, 2);
        EXPECT_TRUE(run->Result.Dropped.empty());
    }
}

}  // namespace
}  // namespace nilara
