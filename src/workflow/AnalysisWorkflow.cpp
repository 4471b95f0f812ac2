#include "workflow/AnalysisWorkflow.h"

#include "core/Errors.h"
#include "core/Groups.h"
#include "report/AppObjects.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara {

void BringScoresUpToDate(AppObjects& app) {
    app.Skor.Calculate(app.Mentah, app.Analyses);
}

void RescoreFromAnswers(AppObjects& app) {
    app.Mentah.MarkChanged();
    app.Skor.Calculate(app.Mentah, app.Analyses);
}

void Recompute(AppObjects& app, Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability:
            app.Reliabilitas.Reset();
            app.Reliabilitas.Calculate(app.Skor);
            return;
        case Analysis::Groups:
            if (app.Skor.Count() > 0) BringIntoScoreOrder(app.Skor);
            return;
        case Analysis::Discrimination:
            app.Pembeda.Reset();
            app.Pembeda.Calculate(app.Skor);
            return;
        case Analysis::Difficulty:
            app.Kesukaran.Reset();
            app.Kesukaran.Calculate(app.Skor);
            return;
        case Analysis::Correlation:
            app.Korelasi.Reset();
            app.Korelasi.Calculate(app.Skor);
            return;
        case Analysis::Distractors:
            app.Pengecoh.Reset();
            app.Pengecoh.Calculate(app.Mentah);
            return;
    }
}

void RunEveryAnalysis(AppObjects& app, OnError onError) {
    for (Analysis analysis : kAllAnalyses) {
        try {
            Recompute(app, analysis);
        } catch (const NilaraError&) {
            if (onError == OnError::Stop) throw;
        }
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
