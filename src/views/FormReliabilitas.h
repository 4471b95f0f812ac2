// TFReliabilitasTes: every subject's odd-half, even-half and total score,
// the mean and standard deviation, the correlation of the halves and the
// reliability of the test.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TDataSkor;
class TDataReliabilitas;

class TFReliabilitasTes : public AnalysisView {
  public:
    TFReliabilitasTes(const ViewContext& context, const TDataSkor& skor,
                      const TDataReliabilitas& reliabilitas);

    TextGrid SG;
    std::string LRata2 = kUnfilled;
    std::string LSD = kUnfilled;
    std::string LKorelasiXY = kUnfilled;
    std::string LReliabilitas = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Reliabilitas Tes"; }
    std::string Title() const override { return "Reliabilitas Tes"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid&) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    bool ListsSubjects() const override { return true; }

  protected:
    bool NeedsRecalc() const override;
    std::uint64_t Generation() const override;
    void BlankLabels() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }

  private:
    const TDataSkor& skor_;
    const TDataReliabilitas& reliabilitas_;
};

}  // namespace nilara
