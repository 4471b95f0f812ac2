// TFDayaPembeda: per item the right answers in the upper and the lower
// group, their difference and the discrimination index.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TDataSkor;
class TDataPembeda;

// Binds the discrimination figures to one grid; the protected overrides are the hooks AnalysisView
// calls to decide when and how to recompute.
class TFDayaPembeda : public AnalysisView {
  public:
    // Both data objects are held by reference, so they must outlive the view.
    TFDayaPembeda(const ViewContext& context, const TDataSkor& skor, const TDataPembeda& pembeda);

    TextGrid SG;
    // The labels start as kUnfilled until SetLabels runs; BlankLabels empties them.
    std::string LjumSubyek = kUnfilled;
    std::string LJumKel = kUnfilled;
    std::string LButirSoal = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Daya Pembeda"; }
    std::string Title() const override { return "Daya Pembeda"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    // Answers from TDataPembeda's own NeedsRecalc flag.
    bool NeedsRecalc() const override;
    std::uint64_t Generation() const override;
    void BlankLabels() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }

  private:
    const TDataSkor& skor_;
    const TDataPembeda& pembeda_;
};

}  // namespace nilara
