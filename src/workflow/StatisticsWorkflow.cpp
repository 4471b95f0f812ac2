#include "workflow/StatisticsWorkflow.h"

#include <cmath>

#include "core/Groups.h"
#include "core/StatisticsTables.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

StatisticsResult RunStatistics(AppObjects& app, const FlagThresholds& thresholds,
                               Progress& progress) {
    progress.Stage(msg::kStatisticsStage);
    progress.Done(0);
    PrepareStatistics(app);
    StatisticsResult result = ComputePreparedStatistics(app, thresholds);
    progress.Done(1);
    return result;
}

void PrepareStatistics(AppObjects& app) {
    BringScoresUpToDate(app);
    if (app.Reliabilitas.NeedsRecalc) Recompute(app, Analysis::Reliability);
    // As the groups do: an empty list is left as it is.
    if (app.Skor.Count() > 0) BringIntoScoreOrder(app.Skor);
}

StatisticsResult ComputePreparedStatistics(AppObjects& app, const FlagThresholds& thresholds) {
    // The list is in score order already, so nothing is sorted here.
    StatisticsResult result = ComputeStatistics(app.Skor, app.Mentah, thresholds);
    const double splitHalf = app.Reliabilitas.Reliability;
    if (std::isfinite(splitHalf)) result.Test.SplitHalf = splitHalf;
    result.Tables = BuildStatisticsTables(result);
    for (ResultTable& table : result.Tables) table.Notes = ChangeNotes(app.Mentah.Rules);
    return result;
}

FormStatistics RunFormStatistics(AppObjects& app, const FlagThresholds& thresholds) {
    if (app.PaketSoal.Empty()) return {};
    BringScoresUpToDate(app);
    return ComputeFormStatistics(app.Skor, app.Mentah, app.PaketSoal, thresholds);
}

}  // namespace nilara
