// TFPengecoh: per item and option the subjects who chose it with the
// option's mark, and the blank answers; good and bad choices told apart by
// colour.
#pragma once

#include "views/AnalysisView.h"

namespace nilara {

class TDataSkor;
class TDataMentah;
class TDataPengecoh;
class TTeksPilihan;

class TFPengecoh : public AnalysisView {
  public:
    TFPengecoh(const ViewContext& context, const TDataSkor& skor, const TDataMentah& mentah,
               const TDataPengecoh& pengecoh, const TTeksPilihan& texts);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Kualitas Pengecoh"; }
    std::string Title() const override { return "Kualitas Pengecoh"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  protected:
    bool NeedsRecalc() const override;
    std::uint64_t Generation() const override;
    void BlankLabels() override;
    void PrepareGrid() override;
    void Recompute() override;
    void SetLabels() override;
    TextGrid& Grid() override { return SG; }

  private:
    const TDataSkor& skor_;
    const TDataMentah& mentah_;
    const TDataPengecoh& pengecoh_;
    const TTeksPilihan& texts_;
};

}  // namespace nilara
