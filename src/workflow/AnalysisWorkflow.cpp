#include "workflow/AnalysisWorkflow.h"

#include <exception>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "core/AnalysisTables.h"
#include "core/Errors.h"
#include "core/Groups.h"
#include "core/ScoreTables.h"
#include "core/TwoHalves.h"
#include "workflow/AppObjects.h"
#include "workflow/KdWorkflow.h"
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

// The objects an analysis writes: the program's own, or a run's fresh ones.
struct AnalysisTargets {
    TDataSkor& Skor;
    TDataReliabilitas& Reliabilitas;
    TDataPembeda& Pembeda;
    TDataKesukaran& Kesukaran;
    TDataKorelasiButir& Korelasi;
    TDataPengecoh& Pengecoh;
};

// What a run of every analysis computes into: the score list starts as the
// program's (its columns shared until the groups sort them into new ones).
struct FreshResults {
    explicit FreshResults(const TDataSkor& scores) : Skor(scores) {}
    TDataSkor Skor;
    TDataReliabilitas Reliabilitas;
    TDataPembeda Pembeda;
    TDataKesukaran Kesukaran;
    TDataKorelasiButir Korelasi;
    TDataPengecoh Pengecoh;

    AnalysisTargets Targets() {
        return {Skor, Reliabilitas, Pembeda, Kesukaran, Korelasi, Pengecoh};
    }
};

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

void RecomputeInto(const AnalysisTargets& to, const TDataMentah& raw, Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability:
            to.Reliabilitas.Reset();
            to.Reliabilitas.Calculate(to.Skor);
            to.Reliabilitas.Table = SplitHalfTable(to.Reliabilitas);
            to.Reliabilitas.Table.Notes = ChangeNotes(raw.Rules);
            return;
        case Analysis::Groups:
            if (to.Skor.Count() > 0) BringIntoScoreOrder(to.Skor);
            return;
        case Analysis::Discrimination:
            ComputeTabulated(
                to.Pembeda, DiscriminationTable, [&] { to.Pembeda.Calculate(to.Skor); },
                ChangeNotes(raw.Rules));
            return;
        case Analysis::Difficulty:
            ComputeTabulated(
                to.Kesukaran, DifficultyTable, [&] { to.Kesukaran.Calculate(to.Skor); },
                ChangeNotes(raw.Rules));
            return;
        case Analysis::Correlation:
            ComputeTabulated(
                to.Korelasi, CorrelationTable, [&] { to.Korelasi.Calculate(to.Skor); },
                ChangeNotes(raw.Rules));
            return;
        case Analysis::Distractors: {
            const int options = raw.JumPilihan;
            ComputeTabulated(
                to.Pengecoh, [options](const auto& rows) { return DistractorTable(rows, options); },
                [&] { to.Pengecoh.Calculate(raw); }, ChangeNotes(raw.Rules));
            return;
        }
    }
}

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

// Moves one analysis's fresh results into the program's objects.
void TakeResults(AppObjects& app, FreshResults& fresh, Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability:
            app.Reliabilitas.TakeResults(fresh.Reliabilitas);
            return;
        case Analysis::Groups:
            app.Skor.TakeFrom(fresh.Skor);
            return;
        case Analysis::Discrimination:
            app.Pembeda.TakeResults(fresh.Pembeda);
            return;
        case Analysis::Difficulty:
            app.Kesukaran.TakeResults(fresh.Kesukaran);
            return;
        case Analysis::Correlation:
            app.Korelasi.TakeResults(fresh.Korelasi);
            return;
        case Analysis::Distractors:
            app.Pengecoh.TakeResults(fresh.Pengecoh);
            return;
    }
}

}  // namespace

void Recompute(AppObjects& app, Analysis analysis) {
    // Scores read from a project file come without the voided items'
    // counting: up-to-date scores take it from the rules, nothing else.
    if (!app.Mentah.IsNeedRecalc) BringScoresUpToDate(app);
    RecomputeInto(
        {app.Skor, app.Reliabilitas, app.Pembeda, app.Kesukaran, app.Korelasi, app.Pengecoh},
        app.Mentah, analysis);
}

static_assert(std::size(msg::kAnalysisStages) == kAllAnalyses.size());

EveryAnalysisRun::EveryAnalysisRun(const AppObjects& app, OnError onError, Progress& progress)
    : fresh_(std::make_unique<FreshResults>(app.Skor)), onError_(onError) {
    const AnalysisTargets to = fresh_->Targets();
    // The distractors read only the raw answers and write only their own
    // table, so on a long list they are counted in a helper thread beside the
    // other analyses, which follow the scores. A failure is reported as a run
    // in order would report it.
    Step& distractorStep = steps_[kAllAnalyses.size() - 1];
    static_assert(kAllAnalyses.back() == Analysis::Distractors);
    const bool distractorsStale = Stale(app, Analysis::Distractors);
    auto distractors = [&] {
        try {
            RecomputeInto(to, app.Mentah, Analysis::Distractors);
        } catch (const NilaraError&) {
            distractorStep.failure = std::current_exception();
        }
    };
    std::exception_ptr distractorCrash;  // anything but an analysis's own error
    std::thread helper;
    if (distractorsStale && app.Mentah.JumSubyek >= kRowsWorthAThread) {
        try {
            helper = std::thread([&] {
                try {
                    distractors();
                } catch (...) {
                    distractorCrash = std::current_exception();
                }
            });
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
            if (analysis != Analysis::Distractors) {
                if (!Stale(app, analysis)) continue;
                steps_[step].computed = true;
                try {
                    RecomputeInto(to, app.Mentah, analysis);
                } catch (const NilaraError&) {
                    steps_[step].failure = std::current_exception();
                }
            } else {
                steps_[step].computed = distractorsStale;
                if (aside)
                    helper.join();
                else if (distractorsStale)
                    distractors();
                if (distractorCrash) std::rethrow_exception(distractorCrash);
            }
            if (steps_[step].failure && onError == OnError::Stop) break;
        }
        progress.Done(1);
    } catch (...) {
        if (helper.joinable()) helper.join();
        throw;
    }
    if (helper.joinable()) helper.join();  // stopped at an earlier failure
}

EveryAnalysisRun::~EveryAnalysisRun() = default;
EveryAnalysisRun::EveryAnalysisRun(EveryAnalysisRun&&) noexcept = default;
EveryAnalysisRun& EveryAnalysisRun::operator=(EveryAnalysisRun&&) noexcept = default;

void EveryAnalysisRun::TakeOver(AppObjects& app, const AnalysisDone& done) {
    // Taken over once: a second call finds nothing left to take.
    const auto steps = std::exchange(steps_, {});
    for (size_t step = 0; step < kAllAnalyses.size(); ++step) {
        const Analysis analysis = kAllAnalyses[step];
        if (steps[step].computed) TakeResults(app, *fresh_, analysis);
        if (steps[step].failure) {
            if (onError_ == OnError::Stop) std::rethrow_exception(steps[step].failure);
            continue;
        }
        if (done) done(analysis);
    }
}

void RunEveryAnalysis(AppObjects& app, OnError onError, const AnalysisDone& done,
                      Progress& progress) {
    EveryAnalysisRun(app, onError, progress).TakeOver(app, done);
}

void ChangeWeights(AppObjects& app, int right, int wrong) {
    app.Skor.BobotBetul = right;
    app.Skor.BobotSalah = wrong;
    app.Skor.ApplyWeights(app.Mentah.JumSubyek);
}

void AnalysisRunner::PrepareStatistics() {
    nilara::PrepareStatistics(app_);
}

StatisticsResult AnalysisRunner::PreparedStatistics(const FlagThresholds& thresholds) {
    return ComputePreparedStatistics(app_, thresholds);
}

long long AnalysisRunner::ScoreCells() const {
    return static_cast<long long>(app_.Skor.Count()) * app_.Skor.JumButir;
}

void AnalysisRunner::ChangeKey(int item, char letter) {
    nilara::ChangeKey(app_, item, letter);
}

std::optional<ResultTable> AnalysisRunner::ChangeItemRule(int item, const ItemRule& rule) {
    return ChangeItemRuleCompared(app_, item, rule);
}

ResultTable AnalysisRunner::UndoItemRule(size_t index) {
    return UndoItemRuleCompared(app_, index);
}

ResultTable AnalysisRunner::UnvoidItem(int item) {
    return UnvoidItemCompared(app_, item);
}

FormStatistics AnalysisRunner::Forms(const FlagThresholds& thresholds) {
    return RunFormStatistics(app_, thresholds);
}

bool AnalysisRunner::HasPakets() const {
    return !app_.PaketSoal.Empty();
}

KdResult AnalysisRunner::KdScores() {
    BringScoresUpToDate();
    return RunKdScores(app_, app_.PetaKd.Baris, app_.PetaKd.Kkm);
}

}  // namespace nilara
