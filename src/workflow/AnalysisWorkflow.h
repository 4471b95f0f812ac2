// Bringing results up to date, written once: the scores, each analysis, and
// every analysis in the order of "Olah Semua Otomatis".
#pragma once

#include <array>
#include <functional>

#include "core/KdScores.h"
#include "core/Progress.h"
#include "core/Statistics.h"

namespace nilara {

class AppObjects;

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

// "Olah Semua Otomatis" for the desktop and nilara-cli alike: every analysis
// whose results are out of date, in the order above, its results and its
// first failure as a run in that order gives; on a long list the distractors
// are counted beside the others. With OnError::Continue an analysis that
// fails is skipped and the next one runs (the fuzz target wants every step).
// `progress` hears of each analysis as it starts and may stop the run before
// it (Cancelled): the analyses already run keep their complete results.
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
    void ChangeWeights(int right, int wrong) { nilara::ChangeWeights(app_, right, wrong); }
    // The deeper statistics (StatisticsWorkflow.h) and fixing a key
    // (KeyWorkflow.h).
    StatisticsResult Statistics(const FlagThresholds& thresholds);
    void ChangeKey(int item, char letter);
    // The sub-scores per KD of the project's map and KKM, the scores
    // brought up to date first (KdWorkflow.h).
    KdResult KdScores();

  private:
    AppObjects& app_;
};

}  // namespace nilara
