// TFStatistikButir: per item p, D, the point-biserial, item-rest and
// biserial correlations, alpha if the item were deleted, the share of blanks
// and the flags; "Ganti Kunci..." fixes a probable wrong key in one step, or
// sets the key of the chosen item to the letter the teacher picks.
#pragma once

#include <functional>

#include "views/StatisticsView.h"

namespace nilara {

class TFStatistikButir : public StatisticsView {
  public:
    TFStatistikButir(const ViewContext& context, StatisticsBoard& board);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;
    std::string LKunciSalah = kUnfilled;
    // Runs after the key was changed (the raw data editor reloads its grid).
    std::function<void()> KeyChanged;

    void FillGrid() override;
    void CellSelected(const TextGrid& grid, int col, int row) override;
    // The item of the chosen row, flagged or not, else the first flagged
    // one: asks for its key (the suggested letter offered first), asks to go
    // on, then sets the key and brings everything up to date.
    void GantiKunci();

    std::string Caption() const override { return "Statistik Butir"; }
    std::string Title() const override { return "Statistik Butir"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override { return FlagLegend(); }
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    ExtraButtonSpec ExtraButton() const override;
    void ExtraButtonClicked() override { GantiKunci(); }

  protected:
    std::vector<std::string> ReportHeader() const override;

  private:
    int selectedRow_ = 0;
};

}  // namespace nilara
