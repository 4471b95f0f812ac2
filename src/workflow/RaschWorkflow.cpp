#include "workflow/RaschWorkflow.h"

#include "core/ItemRules.h"
#include "core/RaschTables.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {

std::unique_ptr<RaschRun> RunRasch(AppObjects& app, const RaschOptions& options,
                                   const std::vector<int>& columns) {
    BringScoresUpToDate(app);
    // A voided item, credited or dropped, says nothing of the subjects: the
    // model is fitted without it.
    std::vector<int> used = columns;
    const ItemCounting counting = app.Mentah.Rules.Counting(app.Skor.JumButir);
    if (!counting.AllCount()) {
        if (used.empty())
            for (int k = 0; k < app.Skor.JumButir; ++k) used.push_back(k);
        std::erase_if(used, [&](int k) { return counting.Voided(static_cast<size_t>(k)); });
        // Every item voided: a column no item has, so that none is used (an
        // empty list would mean every item).
        if (used.empty()) used.push_back(-1);
    }
    auto run = std::make_unique<RaschRun>();
    run->Options = options;
    run->Rows = app.Skor.Snapshot();
    run->Result = EstimateRasch(*run->Rows, app.Skor.JumButir, used, options);
    run->Tables = BuildRaschTables(run->Result, *run->Rows, options);
    return run;
}

}  // namespace nilara
