// TFDistribusiSkor: every total score that occurs with its frequency,
// percent, cumulative percent, percentile rank, z and T scores and stanine.
#pragma once

#include "views/StatisticsView.h"

namespace nilara {

class TFDistribusiSkor : public StatisticsView {
  public:
    TFDistribusiSkor(const ViewContext& context, StatisticsBoard& board);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LRata2 = kUnfilled;
    std::string LSD = kUnfilled;

    void FillGrid() override;

    std::string Caption() const override { return "Distribusi Skor"; }
    std::string Title() const override { return "Distribusi Skor"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    std::vector<std::string> ReportHeader() const override;
};

}  // namespace nilara
