#include "views/StatisticsBoard.h"

#include "workflow/AnalysisWorkflow.h"

namespace nilara {

void StatisticsBoard::Refresh() {
    result_ = runner_.Statistics(Thresholds);
}

}  // namespace nilara
