// TFTingkatKesukaran: per item the right answers, the difficulty index and
// its interpretation.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TDataSkor;
class TDataKesukaran;

class TFTingkatKesukaran : public AnalysisView {
  public:
    TFTingkatKesukaran(const ViewContext& context, const TDataSkor& skor,
                       const TDataKesukaran& kesukaran);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Tingkat Kesukaran"; }
    std::string Title() const override { return "Tingkat Kesukaran"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    bool NeedsRecalc() const override;
    std::uint64_t Generation() const override;
    void BlankLabels() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }

  private:
    const TDataSkor& skor_;
    const TDataKesukaran& kesukaran_;
};

}  // namespace nilara
