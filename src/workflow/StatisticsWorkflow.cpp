#include "workflow/StatisticsWorkflow.h"

#include <cmath>

#include "core/StatisticsTables.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {

StatisticsResult RunStatistics(AppObjects& app, const FlagThresholds& thresholds) {
    BringScoresUpToDate(app);
    if (app.Reliabilitas.NeedsRecalc) Recompute(app, Analysis::Reliability);
    StatisticsResult result = ComputeStatistics(app.Skor, app.Mentah, thresholds);
    const double splitHalf = app.Reliabilitas.Reliability;
    if (std::isfinite(splitHalf)) result.Test.SplitHalf = splitHalf;
    result.Tables = BuildStatisticsTables(result);
    for (ResultTable& table : result.Tables) table.Notes = ChangeNotes(app.Mentah.Rules);
    return result;
}

}  // namespace nilara
