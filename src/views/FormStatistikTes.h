// TFReliabilitasLengkap: the test as a whole: moments of the total scores,
// KR-20 with its 95 % interval, KR-21, the standard error of measurement and
// the odd-even reliability beside them.
#pragma once

#include "views/StatisticsView.h"

namespace nilara {

class TFReliabilitasLengkap : public StatisticsView {
  public:
    TFReliabilitasLengkap(const ViewContext& context, StatisticsBoard& board);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;
    std::string LKr20 = kUnfilled;

    void FillGrid() override;

    std::string Caption() const override { return "Reliabilitas Lengkap"; }
    std::string Title() const override { return "Reliabilitas Lengkap"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    std::vector<std::string> ReportHeader() const override;
};

}  // namespace nilara
