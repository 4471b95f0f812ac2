// TFStatistikButir: per item p, D, the point-biserial, item-rest and
// biserial correlations, alpha if the item were deleted, the share of blanks
// and the flags; "Ganti Kunci..." fixes a probable wrong key in one step, or
// sets the key of the chosen item to the letter the teacher picks;
// "Anulir Soal...", "Kunci Ganda..." and "Riwayat Perubahan..." beside it
// change the chosen item's rule or undo a change (ItemRuleCommands).
#pragma once

#include <functional>

#include "views/StatisticsView.h"

namespace nilara {

class ItemRuleCommands;

class TFStatistikButir : public StatisticsView {
  public:
    TFStatistikButir(const ViewContext& context, StatisticsBoard& board,
                     ItemRuleCommands& ruleCommands);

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
    // The chosen row's item voided (or its voiding taken back), given
    // several keys; a logged change undone. Each brings the window up to
    // date before the scores' window opens.
    void AnulirSoal();
    void KunciGanda();
    void RiwayatPerubahan();

    std::string Caption() const override { return "Statistik Butir"; }
    std::string Title() const override { return "Statistik Butir"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override { return FlagLegend(); }
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    ExtraButtonSpec ExtraButton() const override;
    void ExtraButtonClicked() override { GantiKunci(); }
    std::vector<std::string> MoreLinks() const override;
    void MoreLinkClicked(size_t index) override;

  protected:
    std::vector<std::string> ReportHeader() const override;

  private:
    // The item of the chosen row, or 0 (the teacher told to choose one).
    int ChosenItem();

    ItemRuleCommands& ruleCommands_;
    int selectedRow_ = 0;
};

}  // namespace nilara
