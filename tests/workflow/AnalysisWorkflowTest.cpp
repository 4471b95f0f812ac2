// Every analysis at once: on a long list the distractors are counted beside
// the other analyses, and the results and failures must be those of running
// each analysis in turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/RecordingProgress.h"
#include "core/ResultTable.h"
#include "core/TwoHalves.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

// `subjects` answer rows over `items` items, the same for the same arguments:
// mostly letters in both cases, some blanks, unknown marks and short rows.
void FillAnswers(AppObjects& app, int subjects, int items, int options) {
    AnswerColumns rows;
    unsigned state = 12345;
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    const std::string marks =
        std::string("abcde").substr(0, options) + std::string("ABCDE").substr(0, options) + "*#x";
    for (int s = 0; s < subjects; ++s) {
        const int given = s % 97 == 0 ? items / 2 : items;
        std::string answers;
        for (int k = 0; k < given; ++k) answers += marks[next() % marks.size()];
        rows.Add("Peserta " + std::to_string(s + 1), answers);
    }
    std::string key;
    // Now and then a key letter past the last option, as a typing slip gives.
    for (int k = 0; k < items; ++k) key += static_cast<char>('a' + (k + 1) % (options + 1));
    app.Mentah.JumPilihan = options;
    app.Mentah.ReplaceAnswers(key, items, std::move(rows));
    RescoreFromAnswers(app);
}

std::string Number(double value) {
    return std::isnan(value) ? "-" : std::to_string(value);
}

// Every figure of the five tables, in order, as text.
std::string Results(const AppObjects& app) {
    std::string out =
        Number(app.Reliabilitas.CorrelationXY) + " " + Number(app.Reliabilitas.Reliability) + "\n";
    for (const auto& row : app.Pembeda.List().Entries()) out += Number(row->IndeksDP) + " ";
    for (const auto& row : app.Kesukaran.List().Entries()) out += Number(row->TktKesukaran) + " ";
    for (const auto& row : app.Korelasi.List().Entries()) out += Number(row->Correlation) + " ";
    out += "\n";
    for (const auto& row : app.Pengecoh.List().Entries()) {
        out += std::to_string(row->JmlBetul) + " " + std::to_string(row->JmlKosong) + ":";
        for (size_t i = 0; i < row->JmlPemilih.size(); ++i)
            out += " " + std::to_string(row->JmlPemilih[i]) + " " + Number(row->IndeksPengecoh[i]) +
                   " " + row->Tanda[i];
        out += "\n";
    }
    return out;
}

TEST(AnalysisWorkflow, EveryAnalysisAtOnceEqualsEachInTurn) {
    for (int subjects : {50, 4095, 4096, 9001}) {
        AppObjects together, inTurn;
        FillAnswers(together, subjects, 30, 4);
        FillAnswers(inTurn, subjects, 30, 4);
        RunEveryAnalysis(together);
        for (Analysis analysis : kAllAnalyses) Recompute(inTurn, analysis);
        EXPECT_FALSE(together.Pengecoh.NeedsRecalc);
        EXPECT_EQ(Results(together), Results(inTurn)) << subjects;
    }
}

TEST(AnalysisWorkflow, AFailingDistractorCountIsReportedAsInTurn) {
    // One option leaves no distractor to share the wrong answers among.
    for (int subjects : {50, 9001}) {
        AppObjects inTurn;
        FillAnswers(inTurn, subjects, 10, 1);
        std::string expected;
        try {
            Recompute(inTurn, Analysis::Distractors);
        } catch (const CalculationError& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty());

        AppObjects stop;
        FillAnswers(stop, subjects, 10, 1);
        try {
            RunEveryAnalysis(stop, OnError::Stop);
            ADD_FAILURE() << "no error on " << subjects;
        } catch (const CalculationError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
        EXPECT_EQ(stop.Korelasi.Count(), 10);  // the analyses before it ran

        AppObjects goOn;
        FillAnswers(goOn, subjects, 10, 1);
        EXPECT_NO_THROW(RunEveryAnalysis(goOn, OnError::Continue));
        EXPECT_FALSE(goOn.Kesukaran.NeedsRecalc);
    }
}

// The first column's values of a table, and the first field of each row.
std::string FirstColumn(const ResultTable& table) {
    std::string out = table.Columns.empty() ? "" : table.Columns[0].Key + ":";
    for (const auto& cells : table.Rows) out += " " + std::to_string(std::get<long long>(cells[0]));
    return out;
}

TEST(AnalysisWorkflow, EachItemAnalysisKeepsItsRowsAsATable) {
    AppObjects app;
    FillAnswers(app, 40, 3, 4);
    RunEveryAnalysis(app);
    const struct {
        const char* name;
        const ResultTable& table;
        std::string expected;
    } cases[] = {
        {"difficulty", app.Kesukaran.Table, "NoButir: 1 2 3"},
        {"discrimination", app.Pembeda.Table, "NoButir: 1 2 3"},
        {"correlation", app.Korelasi.Table, "ItemNumber: 1 2 3"},
        {"distractors", app.Pengecoh.Table, "NoButir: 1 2 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.Key, c.name);
        ASSERT_EQ(FirstColumn(c.table), c.expected) << c.name;
    }
    // The figures are the analysis's own.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(std::get<double>(app.Kesukaran.Table.Rows[k][2]),
                  app.Kesukaran.Items(k).TktKesukaran);
        EXPECT_EQ(std::get<double>(app.Pembeda.Table.Rows[k][4]), app.Pembeda.Items(k).IndeksDP);
        EXPECT_EQ(std::get<std::string>(app.Korelasi.Table.Rows[k][2]),
                  app.Korelasi.Items(k).Significance);
    }

    // Emptied with the rows: no figures of a previous computation remain.
    app.Analyses.ResetAll();
    for (const auto& c : cases) EXPECT_TRUE(c.table.Rows.empty()) << c.name;
    Recompute(app, Analysis::Difficulty);
    EXPECT_EQ(FirstColumn(app.Kesukaran.Table), "NoButir: 1 2 3");
}

TEST(AnalysisWorkflow, EveryAnalysisTellsItsStageInTurn) {
    AppObjects app;
    FillAnswers(app, 40, 3, 4);
    testing_support::RecordingProgress progress;
    RunEveryAnalysis(app, OnError::Stop, {}, progress);
    EXPECT_EQ(
        progress.Stages,
        (std::vector<std::string>{"Menghitung reliabilitas...", "Membentuk kelompok unggul-asor...",
                                  "Menghitung daya pembeda...", "Menghitung tingkat kesukaran...",
                                  "Menghitung korelasi butir...", "Menghitung pengecoh..."}));
    EXPECT_EQ(progress.Fractions,
              (std::vector<double>{0, 1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 1}));
}

// Every result and the score list's order, and which analyses are out of
// date.
std::string State(const AppObjects& app) {
    std::string out = Results(app) + "order:";
    for (int i = 0; i < app.Skor.Count(); i += 97) out += " " + std::string(app.Skor.Items(i).Nama);
    out += app.Skor.IsUrutkanBerdSkor ? " sorted" : " raw";
    for (bool stale :
         {app.Reliabilitas.NeedsRecalc, app.Pembeda.NeedsRecalc, app.Kesukaran.NeedsRecalc,
          app.Korelasi.NeedsRecalc, app.Pengecoh.NeedsRecalc})
        out += stale ? " stale" : " current";
    out += " tables " + std::to_string(app.Kesukaran.Table.Rows.size()) + " " +
           std::to_string(app.Pengecoh.Table.Rows.size()) + " halves:";
    // The split-half table reads its rows from the results it belongs to.
    const ResultTable& halves = app.Reliabilitas.Table;
    std::vector<CellValue> buffer;
    for (size_t r = 0; r < halves.RowCount(); r += 499) {
        const std::vector<CellValue>& cells = halves.Row(r, buffer);
        out += " " + std::get<std::string>(cells[1]) + "=" + Number(std::get<double>(cells[4]));
    }
    return out;
}

// Stopped before each analysis in turn, whether failures stop the run or
// not: no result, no order and no flag changed, however far it got; run
// again, it gives what an unstopped run gives.
TEST(AnalysisWorkflow, AStopLeavesEveryResultAsItWas) {
    constexpr int kSubjects = 5000;  // the distractors in a helper thread
    AppObjects whole;
    FillAnswers(whole, kSubjects, 7, 4);
    RunEveryAnalysis(whole);
    for (OnError onError : {OnError::Stop, OnError::Continue}) {
        for (size_t stopAfter = 1; stopAfter <= kAllAnalyses.size(); ++stopAfter) {
            AppObjects app;
            FillAnswers(app, kSubjects, 7, 4);
            // Results of an earlier run, now out of date.
            RunEveryAnalysis(app);
            RescoreFromAnswers(app);
            const std::string before = State(app);
            testing_support::RecordingProgress progress(stopAfter);
            std::vector<Analysis> done;
            EXPECT_THROW(RunEveryAnalysis(
                             app, onError, [&](Analysis a) { done.push_back(a); }, progress),
                         Cancelled);
            EXPECT_EQ(done, std::vector<Analysis>()) << stopAfter;
            EXPECT_EQ(State(app), before) << stopAfter;
            RunEveryAnalysis(app, onError);
            EXPECT_EQ(State(app), State(whole)) << stopAfter;
        }
    }
}

// The two steps apart, as the desktop runs them: the computing changes
// nothing it reads; the taking over brings each window's results in order.
TEST(AnalysisWorkflow, ComputingChangesNothingUntilTakenOver) {
    AppObjects app, whole;
    for (AppObjects* objects : {&app, &whole}) FillAnswers(*objects, kRowsWorthAThread, 5, 3);
    RunEveryAnalysis(whole);
    const std::string before = State(app);
    EveryAnalysisRun run(app, OnError::Stop, NoProgress());
    EXPECT_EQ(State(app), before);
    std::vector<Analysis> done;
    run.TakeOver(app, [&](Analysis a) { done.push_back(a); });
    EXPECT_EQ(done, std::vector<Analysis>(kAllAnalyses.begin(), kAllAnalyses.end()));
    EXPECT_EQ(State(app), State(whole));
}

}  // namespace
}  // namespace nilara
