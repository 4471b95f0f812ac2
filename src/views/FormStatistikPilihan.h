// TFStatistikPilihan: per item and option (and the blanks) how many chose
// it, overall and in the upper, middle and lower groups, their mean score,
// the option's point-biserial and whether a distractor functions.
#pragma once

#include "views/StatisticsView.h"

namespace nilara {

class TTeksPilihan;

class TFStatistikPilihan : public StatisticsView {
  public:
    TFStatistikPilihan(const ViewContext& context, StatisticsBoard& board,
                       const TTeksPilihan& texts);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;
    std::string LJumKel = kUnfilled;

    void FillGrid() override;

    std::string Caption() const override { return "Statistik Pilihan Jawaban"; }
    std::string Title() const override { return "Statistik Pilihan Jawaban"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    std::vector<std::string> ReportHeader() const override;

  private:
    const TTeksPilihan& texts_;
};

}  // namespace nilara
