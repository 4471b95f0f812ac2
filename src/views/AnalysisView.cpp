#include "views/AnalysisView.h"

namespace nilara {

void AnalysisView::UpdateView() {
    const bool recompute = NeedsRecalc();
    if (!recompute && Generation() == shown_) return;
    Refill(recompute);
}

void AnalysisView::ShowComputed() {
    if (Generation() != shown_) Refill(false);
}

void AnalysisView::Refill(bool recompute) {
    BlankLabels();
    TextGrid& grid = Grid();
    {
        GridUpdate update(grid);
        ClearGridCells(grid);
        grid.SetRowCount(2);
    }
    PrepareGrid();
    if (recompute) Recompute();
    SetLabels();
    FillGrid();
    shown_ = Generation();
}

}  // namespace nilara
