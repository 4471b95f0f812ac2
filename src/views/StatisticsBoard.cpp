#include "views/StatisticsBoard.h"

#include "workflow/AnalysisWorkflow.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

void StatisticsBoard::Refresh() {
    // The scores and their order are brought up to date here, where the
    // windows wait; the figures alone are long work, which reads the project.
    runner_.PrepareStatistics();
    StatisticsResult fresh;
    const auto work = [&](Progress& progress) {
        progress.Stage(msg::kStatisticsStage);
        progress.CheckCancel();
        fresh = runner_.PreparedStatistics(Thresholds);
        progress.CheckCancel();
    };
    if (runner_.ScoreCells() >= LongWorkCells)
        RunLong(work);
    else
        work(NoProgress());
    result_ = std::move(fresh);
}

}  // namespace nilara
