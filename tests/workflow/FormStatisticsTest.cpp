// The figures per paket: each paket's summary and item figures are those of
// an analysis of its subjects alone, an item answered otherwise on one paket
// than its score groups explain is flagged, and subjects' pakets that no
// longer match the answers are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/PaketSoal.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara {
namespace {

// Two pakets of `items` items; B holds them in reverse order.
FormMap TwoPakets(int items) {
    std::vector<FormMapRow> rows;
    for (int k = 1; k <= items; ++k)
        rows.push_back({0, "A", std::to_string(k), std::to_string(k), ""});
    for (int k = 1; k <= items; ++k)
        rows.push_back({0, "B", std::to_string(k), std::to_string(items + 1 - k), ""});
    return FormMap::FromRows(rows);
}

void Fill(AppObjects& app, const std::string& key, const std::vector<std::string>& answers) {
    AnswerColumns rows;
    for (size_t s = 0; s < answers.size(); ++s) rows.Add("S" + std::to_string(s + 1), answers[s]);
    app.Mentah.JumPilihan = 4;
    app.Mentah.ReplaceAnswers(key, static_cast<int>(key.size()), std::move(rows));
    RescoreFromAnswers(app);
}

void ExpectSame(const OptionalValue& a, const OptionalValue& b, const char* what) {
    ASSERT_EQ(a.has_value(), b.has_value()) << what;
    if (a) {
        EXPECT_NEAR(*a, *b, 1e-12) << what;
    }
}

TEST(FormStatisticsTest, EachPaketIsAnalysedAsItsSubjectsAlone) {
    const std::string key = "abcdabcd";
    std::vector<std::string> answers;
    std::vector<uint16_t> pakets;
    unsigned state = 2026;
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (int s = 0; s < 90; ++s) {
        std::string row;
        const unsigned ability = next() % 100;
        for (char right : key) row += next() % 100 < ability ? right : "abcd*"[next() % 5];
        answers.push_back(row);
        pakets.push_back(static_cast<uint16_t>(next() % 2));
    }
    AppObjects app;
    Fill(app, key, answers);
    app.PaketSoal.Peta = TwoPakets(8);
    app.PaketSoal.Subyek = pakets;
    const FormStatistics forms = RunFormStatistics(app);
    ASSERT_EQ(forms.Pakets.size(), 2u);
    ASSERT_EQ(forms.Tables.size(), 2u);
    EXPECT_EQ(forms.Tables[0].RowCount(), 2u);
    EXPECT_EQ(forms.Tables[1].RowCount(), 16u);

    for (uint16_t f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        std::vector<std::string> own;
        for (size_t s = 0; s < answers.size(); ++s)
            if (pakets[s] == f) own.push_back(answers[s]);
        AppObjects alone;
        Fill(alone, key, own);
        const StatisticsResult expected = RunStatistics(alone);
        const PaketFigures& got = forms.Pakets[f];
        EXPECT_EQ(got.Paket, f == 0 ? "A" : "B");
        EXPECT_EQ(got.Test.N, static_cast<long long>(own.size()));
        ExpectSame(got.Test.Mean, expected.Test.Mean, "mean");
        ExpectSame(got.Test.Sd, expected.Test.Sd, "sd");
        ExpectSame(got.Test.Kr20, expected.Test.Kr20, "kr20");
        for (size_t k = 0; k < 8; ++k) {
            ExpectSame(got.Items[k].P, expected.Items[k].P, "p");
            ExpectSame(got.Items[k].D, expected.Items[k].D, "d");
            EXPECT_EQ(got.Items[k].Position,
                      f == 0 ? static_cast<int>(k + 1) : static_cast<int>(8 - k));
        }
    }
}

TEST(FormStatisticsTest, AnItemAnsweredOtherwiseOnOnePaketIsFlagged) {
    // Subjects of every ability answer alike on either paket, except item 3
    // on paket B: nobody gets it right there, as when the paket's print of
    // it is broken.
    const std::string key = "abcdabcdab";
    std::vector<std::string> answers;
    std::vector<uint16_t> pakets;
    unsigned state = 7;
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (int s = 0; s < 400; ++s) {
        const uint16_t paket = static_cast<uint16_t>(s % 2);
        const unsigned ability = next() % 100;
        std::string row;
        for (size_t k = 0; k < key.size(); ++k) {
            const bool right = next() % 100 < ability && !(paket == 1 && k == 2);
            row += right ? key[k] : static_cast<char>(key[k] == 'a' ? 'b' : 'a');
        }
        answers.push_back(row);
        pakets.push_back(paket);
    }
    AppObjects app;
    Fill(app, key, answers);
    app.PaketSoal.Peta = TwoPakets(10);
    app.PaketSoal.Subyek = pakets;
    const FormStatistics forms = RunFormStatistics(app);
    for (const PaketFigures& paket : forms.Pakets) {
        for (const PaketItem& item : paket.Items) {
            SCOPED_TRACE(paket.Paket + " " + std::to_string(item.Item));
            EXPECT_EQ(item.Flag, item.Item == 3);
            ASSERT_TRUE(item.Chi2);
        }
    }
    EXPECT_GT(*forms.Pakets[0].Items[2].P, 0.3);
    EXPECT_EQ(*forms.Pakets[1].Items[2].P, 0.0);
}

TEST(FormStatisticsTest, PaketsThatNoLongerMatchTheAnswersAreRefused) {
    AppObjects app;
    Fill(app, "ab", {"ab", "ba", "aa"});
    EXPECT_TRUE(RunFormStatistics(app).Tables.empty());  // no pakets: nothing
    app.PaketSoal.Peta = TwoPakets(2);
    app.PaketSoal.Subyek = {0, 1};  // a subject added since the import
    EXPECT_THROW(RunFormStatistics(app), CalculationError);
}

}  // namespace
}  // namespace nilara
