// Bringing results up to date, written once: the scores, each analysis, and
// every analysis in the order of "Olah Semua Otomatis".
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/FormStatistics.h"
#include "core/KdScores.h"
#include "core/Progress.h"
#include "core/ResultTable.h"
#include "core/Statistics.h"

namespace nilara {

class AppObjects;
struct ItemRule;

enum class Analysis { Reliability, Groups, Discrimination, Difficulty, Correlation, Distractors };

// The order of "Olah Semua Otomatis". The groups sort the score list, so
// every later result sees the order the file will hold.
inline constexpr std::array<Analysis, 6> kAllAnalyses{
    Analysis::Reliability, Analysis::Groups,      Analysis::Discrimination,
    Analysis::Difficulty,  Analysis::Correlation, Analysis::Distractors};

// Scores every subject again when the raw answers changed since the last
// scoring (or the file says its scores are out of date).
void BringScoresUpToDate(AppObjects& app);

// Raw answers that no scoring has seen (new data, an import): no scores, the
// weights and the order of a fresh start, and no analysis results, exactly as
// in a freshly started program, so nothing of the previous project is left
// to be saved with them.
void ForgetResults(AppObjects& app);

// Scores every subject again from the raw answers, as after an edit in the
// raw data editor: the raw answers count as changed.
void RescoreFromAnswers(AppObjects& app);

// Resets and recomputes one analysis from the current scores (the
// distractors from the raw answers). For the groups: puts a non-empty score
// list into score order. Errors propagate.
void Recompute(AppObjects& app, Analysis analysis);

enum class OnError { Stop, Continue };

// Called after each analysis that succeeded, in the order above, on the
// caller's thread: where a window shows what was just computed.
using AnalysisDone = std::function<void(Analysis)>;

struct FreshResults;

// "Olah Semua Otomatis" in two steps. The computing reads the program's
// objects and writes only objects of its own, so it may run on a worker
// thread while the objects stay as they are, and a stop half way leaves
// them so. Taking over, on the objects' thread, moves what was computed
// into them.
class EveryAnalysisRun {
  public:
    // Every analysis whose results are out of date, in the order above,
    // computed as a run in that order computes them; on a long list the
    // distractors are counted beside the others. With OnError::Stop the
    // first failure ends the computing; with OnError::Continue the next
    // analysis runs (the fuzz target wants every step). `progress` hears of
    // each analysis as it starts and may stop the run before it (Cancelled).
    EveryAnalysisRun(const AppObjects& app, OnError onError, Progress& progress);
    ~EveryAnalysisRun();
    EveryAnalysisRun(EveryAnalysisRun&&) noexcept;
    EveryAnalysisRun& operator=(EveryAnalysisRun&&) noexcept;

    // The results into the program's objects, analysis by analysis in the
    // order above, `done` after each that succeeded; the first failure is
    // thrown after the results before it (and its own emptied ones) were
    // taken over, as a run in place would have left them.
    void TakeOver(AppObjects& app, const AnalysisDone& done = {});

  private:
    struct Step {
        bool computed = false;
        std::exception_ptr failure;
    };
    std::unique_ptr<FreshResults> fresh_;
    OnError onError_;
    std::array<Step, kAllAnalyses.size()> steps_;
};

// Both steps at once, on the caller's thread: the results and the first
// failure as a run in the order above gives; a stop (Cancelled) leaves every
// object as it was.
void RunEveryAnalysis(AppObjects& app, OnError onError = OnError::Stop,
                      const AnalysisDone& done = {}, Progress& progress = NoProgress());

// New weights of a right and a wrong answer, and every weighted score again.
void ChangeWeights(AppObjects& app, int right, int wrong);

// The analysis workflows bound to the program's objects: what a window holds
// to bring its results up to date, instead of the objects themselves.
class AnalysisRunner {
  public:
    explicit AnalysisRunner(AppObjects& app) : app_(app) {}

    void BringScoresUpToDate() { nilara::BringScoresUpToDate(app_); }
    void Recompute(Analysis analysis) { nilara::Recompute(app_, analysis); }
    void RunEveryAnalysis(const AnalysisDone& done, Progress& progress = NoProgress()) {
        nilara::RunEveryAnalysis(app_, OnError::Stop, done, progress);
    }
    // RunEveryAnalysis in its two steps (EveryAnalysisRun).
    EveryAnalysisRun ComputeEveryAnalysis(Progress& progress) const {
        return EveryAnalysisRun(app_, OnError::Stop, progress);
    }
    void TakeOver(EveryAnalysisRun& run, const AnalysisDone& done) { run.TakeOver(app_, done); }
    void ChangeWeights(int right, int wrong) { nilara::ChangeWeights(app_, right, wrong); }
    // The deeper statistics (StatisticsWorkflow.h) and fixing a key
    // (KeyWorkflow.h).
    // In two steps (PrepareStatistics, ComputePreparedStatistics), so that
    // a window may compute on another thread.
    void PrepareStatistics();
    StatisticsResult PreparedStatistics(const FlagThresholds& thresholds);
    // The answers scored: subjects x items.
    long long ScoreCells() const;
    void ChangeKey(int item, char letter);
    // An item's rule changed, undone or its voiding taken back, each with
    // the subjects' scores before and after (KeyWorkflow.h).
    std::optional<ResultTable> ChangeItemRule(int item, const ItemRule& rule);
    ResultTable UndoItemRule(std::size_t index);
    ResultTable UnvoidItem(int item);
    // The figures per paket (none without pakets) and whether there are any.
    FormStatistics Forms(const FlagThresholds& thresholds);
    bool HasPakets() const;
    // The sub-scores per KD of the project's map and KKM, the scores
    // brought up to date first (KdWorkflow.h).
    KdResult KdScores();

  private:
    AppObjects& app_;
};

}  // namespace nilara
