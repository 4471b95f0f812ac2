#include "views/KdBoard.h"

#include "core/Global.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

void KdBoard::Refresh() {
    auto fresh = std::make_shared<const KdResult>(runner_.KdScores());
    std::vector<ResultTable> tables = fresh->Tables(global_.DecimalSeparator);
    // The old tables go before the result they read from.
    tables_ = std::move(tables);
    result_ = std::move(fresh);
}

}  // namespace nilara
