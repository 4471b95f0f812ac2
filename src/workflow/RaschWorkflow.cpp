#include "workflow/RaschWorkflow.h"

#include "core/RaschTables.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {

std::unique_ptr<RaschRun> RunRasch(AppObjects& app, const RaschOptions& options,
                                   const std::vector<int>& columns) {
    BringScoresUpToDate(app);
    auto run = std::make_unique<RaschRun>();
    run->Options = options;
    run->Rows = app.Skor.Snapshot();
    run->Result = EstimateRasch(*run->Rows, app.Skor.JumButir, columns, options);
    run->Tables = BuildRaschTables(run->Result, *run->Rows, options);
    return run;
}

}  // namespace nilara
