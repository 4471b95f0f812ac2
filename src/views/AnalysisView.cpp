#include "views/AnalysisView.h"

namespace nilara {

void AnalysisView::UpdateView() {
    if (!NeedsRecalc()) return;
    BlankLabels();
    TextGrid& grid = Grid();
    {
        GridUpdate update(grid);
        ClearGridCells(grid);
        grid.SetRowCount(2);
    }
    Recompute();
    SetLabels();
    FillGrid();
}

}  // namespace nilara
