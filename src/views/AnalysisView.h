// The pattern of the item and test analysis views: while the analysis is
// marked for recalculation, blank the labels, cut the grid to the header and
// one empty row, reset and recompute the analysis, set the labels and fill
// the grid. Otherwise the view refills from the results when they changed
// since it last showed them (another command computed them), and leaves
// everything as it is when they did not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/ResultView.h"

namespace nilara {

struct ResultTable;

class AnalysisView : public ResultView {
  public:
    using ResultView::ResultView;
    void UpdateView() override;
    // Refills from the analysis's results when they are not the ones shown,
    // never computing.
    void ShowComputed() override;

  protected:
    virtual bool NeedsRecalc() const = 0;
    // The analysis's ResultGeneration count.
    virtual std::uint64_t Generation() const = 0;
    virtual void BlankLabels() = 0;
    // Anything the view builds before it is filled (its columns).
    virtual void PrepareGrid() {}
    // Reset and Calculate of the analysis.
    virtual void Recompute() = 0;
    virtual void SetLabels() = 0;
    virtual TextGrid& Grid() = 0;

    // The report of the grid filled from `table`: the table's title
    // underlined, `lines`, the grid in the table's print widths, `footer`.
    void PrintTable(const ResultTable& table, const std::vector<std::string>& lines,
                    std::vector<std::string> footer, bool clearFirst);

  private:
    void Refill(bool recompute);

    std::uint64_t shown_ = 0;  // the generation the labels and grid show
};

}  // namespace nilara
