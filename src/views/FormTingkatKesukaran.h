// TFTingkatKesukaran: per item the right answers, the difficulty index and
// its interpretation.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TFTingkatKesukaran : public AnalysisView {
  public:
    TFTingkatKesukaran(AppObjects& app, ReportText& preview, UserPrompts& prompts);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Tingkat Kesukaran"; }
    std::string Title() const override { return "Tingkat Kesukaran"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    bool NeedsRecalc() const override;
    void BlankLabels() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }
};

}  // namespace nilara
