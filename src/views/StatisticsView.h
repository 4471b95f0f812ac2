// What the four statistics windows share: their results come from the
// statistics board, every figure that cannot be computed reads "-", and
// their report is a title, the summary lines and the grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/StatFlags.h"
#include "core/StatisticsTables.h"
#include "views/ResultView.h"

namespace nilara {

class StatisticsBoard;

class StatisticsView : public ResultView {
  public:
    // The view shows the statistics' table `table`.
    StatisticsView(const ViewContext& context, StatisticsBoard& board, StatisticsTableIndex table);

    // Computes the statistics again and fills the grid.
    void UpdateView() override;
    void BuildReport(bool clearFirst) override;
    const ResultTable* TableOf(const TextGrid& grid) const override;

  protected:
    // The report: title (underlined) and the lines above the grid; the
    // grid's print widths are its table's.
    virtual std::vector<std::string> ReportHeader() const = 0;
    virtual std::vector<std::string> ReportFooter() const { return {}; }

    // A figure with fixed decimals, or "-".
    std::string Value(const std::optional<double>& value, int decimals) const;

    StatisticsBoard& board_;
    const StatisticsTableIndex table_;
};

// The legend under the item and option grids.
std::vector<std::string> FlagLegend();

}  // namespace nilara
