// TFKorelasiButir: per item the item-total correlation and its significance,
// with the table of critical values behind "Info tentang batas
// signifikansi" and at the end of the report.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TDataSkor;
class TDataKorelasiButir;

class TFKorelasiButir : public AnalysisView {
  public:
    TFKorelasiButir(const ViewContext& context, const TDataSkor& skor,
                    const TDataKorelasiButir& korelasi);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Korelasi Butir dengan Skor Total"; }
    std::string Title() const override { return "Korelasi Skor Butir dg Skor Total"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    ExtraButtonSpec ExtraButton() const override { return {"Info tentang batas signifikansi"}; }
    void ExtraButtonClicked() override;

  protected:
    bool NeedsRecalc() const override;
    std::uint64_t Generation() const override;
    void BlankLabels() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }

  private:
    const TDataSkor& skor_;
    const TDataKorelasiButir& korelasi_;
};

// TFInfoBatasSIg: the text of the significance information dialog.
std::vector<std::string> InfoBatasSigLines();

}  // namespace nilara
