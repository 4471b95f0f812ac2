#include "workflow/AnalysisWorkflow.h"

#include <exception>
#include <iterator>
#include <system_error>
#include <thread>

#include "core/AnalysisTables.h"
#include "core/Errors.h"
#include "core/Groups.h"
#include "core/ScoreTables.h"
#include "core/TwoHalves.h"
#include "workflow/AppObjects.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/StatisticsWorkflow.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

void BringScoresUpToDate(AppObjects& app) {
    app.Skor.Calculate(app.Mentah, app.Analyses);
}

void ForgetResults(AppObjects& app) {
    app.Skor.Reset();
    app.Analyses.ResetAll();
}

void RescoreFromAnswers(AppObjects& app) {
    app.Mentah.MarkChanged();
    app.Skor.Calculate(app.Mentah, app.Analyses);
}

namespace {

// Resets an item analysis, computes it and fills its table from the rows.
// The table has its columns before the computation, so that a window whose
// computation failed still shows and prints its captions as defined.
// The note of the changed items goes under the report of every analysis.
template <class Data, class Tabulate, class Compute>
void ComputeTabulated(Data& data, Tabulate tabulate, Compute compute,
                      std::vector<std::string> notes) {
    data.Reset();
    data.Table = tabulate(data.List().Entries());
    compute();
    data.Table = tabulate(data.List().Entries());
    data.Table.Notes = std::move(notes);
}

}  // namespace

void Recompute(AppObjects& app, Analysis analysis) {
    // Scores read from a project file come without the voided items'
    // counting: up-to-date scores take it from the rules, nothing else.
    if (!app.Mentah.IsNeedRecalc) BringScoresUpToDate(app);
    switch (analysis) {
        case Analysis::Reliability:
            app.Reliabilitas.Reset();
            app.Reliabilitas.Calculate(app.Skor);
            app.Reliabilitas.Table = SplitHalfTable(app.Reliabilitas);
            app.Reliabilitas.Table.Notes = ChangeNotes(app.Mentah.Rules);
            return;
        case Analysis::Groups:
            if (app.Skor.Count() > 0) BringIntoScoreOrder(app.Skor);
            return;
        case Analysis::Discrimination:
            ComputeTabulated(
                app.Pembeda, DiscriminationTable, [&] { app.Pembeda.Calculate(app.Skor); },
                ChangeNotes(app.Mentah.Rules));
            return;
        case Analysis::Difficulty:
            ComputeTabulated(
                app.Kesukaran, DifficultyTable, [&] { app.Kesukaran.Calculate(app.Skor); },
                ChangeNotes(app.Mentah.Rules));
            return;
        case Analysis::Correlation:
            ComputeTabulated(
                app.Korelasi, CorrelationTable, [&] { app.Korelasi.Calculate(app.Skor); },
                ChangeNotes(app.Mentah.Rules));
            return;
        case Analysis::Distractors: {
            const int options = app.Mentah.JumPilihan;
            ComputeTabulated(
                app.Pengecoh,
                [options](const auto& rows) { return DistractorTable(rows, options); },
                [&] { app.Pengecoh.Calculate(app.Mentah); }, ChangeNotes(app.Mentah.Rules));
            return;
        }
    }
}

namespace {

// Whether an analysis's results are out of date. The groups are always
// brought into score order (a list already in it stays as it is).
bool Stale(const AppObjects& app, Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability:
            return app.Reliabilitas.NeedsRecalc;
        case Analysis::Groups:
            return true;
        case Analysis::Discrimination:
            return app.Pembeda.NeedsRecalc;
        case Analysis::Difficulty:
            return app.Kesukaran.NeedsRecalc;
        case Analysis::Correlation:
            return app.Korelasi.NeedsRecalc;
        case Analysis::Distractors:
            return app.Pengecoh.NeedsRecalc;
    }
    return true;
}

}  // namespace

static_assert(std::size(msg::kAnalysisStages) == kAllAnalyses.size());

void RunEveryAnalysis(AppObjects& app, OnError onError, const AnalysisDone& done,
                      Progress& progress) {
    // The distractors read only the raw answers and write only their own
    // table, so on a long list they are counted in a helper thread beside the
    // other analyses, which follow the scores. A failure is reported as a run
    // in order would report it.
    const bool distractorsStale = Stale(app, Analysis::Distractors);
    std::exception_ptr distractorFailure;
    auto distractors = [&] {
        try {
            Recompute(app, Analysis::Distractors);
        } catch (...) {
            distractorFailure = std::current_exception();
        }
    };
    std::thread helper;
    if (distractorsStale && app.Mentah.JumSubyek >= kRowsWorthAThread) {
        try {
            helper = std::thread(distractors);
        } catch (const std::system_error&) {
            // No thread to be had: counted in turn below.
        }
    }
    const bool aside = helper.joinable();
    try {
        for (size_t step = 0; step < kAllAnalyses.size(); ++step) {
            const Analysis analysis = kAllAnalyses[step];
            progress.Stage(msg::kAnalysisStages[step]);
            progress.Done(static_cast<double>(step) / kAllAnalyses.size());
            progress.CheckCancel();
            try {
                if (analysis != Analysis::Distractors) {
                    if (Stale(app, analysis)) Recompute(app, analysis);
                } else {
                    if (aside)
                        helper.join();
                    else if (distractorsStale)
                        distractors();
                    if (distractorFailure) std::rethrow_exception(distractorFailure);
                }
            } catch (const NilaraError&) {
                if (onError == OnError::Stop) throw;
                continue;
            }
            if (done) done(analysis);
        }
        progress.Done(1);
    } catch (...) {
        if (helper.joinable()) helper.join();
        throw;
    }
}

void ChangeWeights(AppObjects& app, int right, int wrong) {
    app.Skor.BobotBetul = right;
    app.Skor.BobotSalah = wrong;
    app.Skor.ApplyWeights(app.Mentah.JumSubyek);
}

StatisticsResult AnalysisRunner::Statistics(const FlagThresholds& thresholds) {
    return RunStatistics(app_, thresholds);
}

void AnalysisRunner::ChangeKey(int item, char letter) {
    nilara::ChangeKey(app_, item, letter);
}

}  // namespace nilara
