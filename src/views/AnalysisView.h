// The pattern of the item and test analysis views: while the analysis is
// marked for recalculation, blank the labels, cut the grid to the header and
// one empty row, reset and recompute the analysis, set the labels and fill
// the grid; otherwise leave everything as it is.
#pragma once

#include "views/ResultView.h"

namespace nilara {

class AnalysisView : public ResultView {
  public:
    using ResultView::ResultView;
    void UpdateView() override;

  protected:
    virtual bool NeedsRecalc() const = 0;
    virtual void BlankLabels() = 0;
    // Reset and Calculate of the analysis (and anything the view builds
    // before the computation).
    virtual void Recompute() = 0;
    virtual void SetLabels() = 0;
    virtual TextGrid& Grid() = 0;
};

}  // namespace nilara
