// TFPerubahanSkor: what a change of an item's rule (voided, several keys, or
// undone) did to the scores: each subject's total before and after and the
// difference, in raw-data order, shown right after the change so that the
// teacher can check it, print it and export it.
#pragma once

#include "core/ResultTable.h"
#include "views/ResultView.h"

namespace nilara {

class TFPerubahanSkor : public ResultView {
  public:
    explicit TFPerubahanSkor(const ViewContext& context);

    TextGrid SG;
    std::string LPerubahan = kUnfilled;
    std::string LjumSubyek = kUnfilled;
    std::string LSkorBerubah = kUnfilled;

    // The table of the change just made (core/ScoreChange.h), into the grid.
    void Show(ResultTable table);
    // Nothing to compute: the window shows the last change.
    void UpdateView() override { FillGrid(); }
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;
    const ResultTable& Table() const { return table_; }

    std::string Caption() const override;
    std::string Title() const override;
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    bool ListsSubjects() const override { return true; }

  private:
    ResultTable table_;
    std::vector<bool> changed_;  // per row: the total moved
};

}  // namespace nilara
