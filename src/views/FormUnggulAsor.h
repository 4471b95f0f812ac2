// TFUnggulAsor: the upper and the lower group, each with its members' answer
// patterns and a row counting the right answers per item. It keeps the group
// size and a filled mark of its own: the groups have no data object.
#pragma once

#include "core/ResultTable.h"
#include "core/Subscription.h"
#include "views/ResultView.h"

namespace nilara {

class TAnalButirSoal;
class TCetakMultiSG;
class TDataSkor;

class TFUnggulAsor : public ResultView {
  public:
    TFUnggulAsor(const ViewContext& context, TDataSkor& skor, TAnalButirSoal& analyses,
                 TCetakMultiSG& cetakMultiSG);

    TextGrid SGUnggul;
    TextGrid SGAsor;
    int GroupSize = 0;
    bool Filled = false;

    void UpdateView() override;
    // Both grids are filled by UpdateView; there is nothing to refill.
    void FillGrid() override {}
    void BuildReport(bool clearFirst) override;
    // The groups are stale: the next UpdateView selects them again.
    void Invalidate() { Filled = false; }

    std::string Caption() const override { return "Kelompok Unggul dan Asor"; }
    std::string Title() const override { return "Kel. Unggul & Asor"; }
    std::vector<SummaryValue> Summary() const override { return {}; }
    std::vector<TextGrid*> Grids() override { return {&SGUnggul, &SGAsor}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    std::vector<std::string> GridCaptions() const override {
        return {"Kelompok Unggul", "Kelompok Asor"};
    }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    bool ListsSubjects() const override { return true; }

  private:
    TDataSkor& skor_;
    TCetakMultiSG& cetakMultiSG_;
    Subscription groupsStale_;
    ResultTable upper_, lower_;  // the groups the grids show
};

}  // namespace nilara
