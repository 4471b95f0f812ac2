// TFSkor: every subject's raw score and per-item result, in the score list's
// current order, sortable by score.
#pragma once

#include "core/ResultTable.h"
#include "views/ResultView.h"

namespace nilara {

class TDataSkor;

// The sort check box shared by both score views: it sorts the one score list.
class ScoreListView : public ResultView {
  public:
    ScoreListView(const ViewContext& context, TDataSkor& skor) : ResultView(context), skor_(skor) {}
    SortBoxPlace SortBox() const override { return SortBoxPlace::BeforeSummary; }
    void SortBoxClicked(bool checked) override;
    // Scores the raw answers when they changed, then fills the grid.
    void UpdateView() override;
    bool ListsSubjects() const override { return true; }

  protected:
    TDataSkor& skor_;
};

class TFSkor : public ScoreListView {
  public:
    TFSkor(const ViewContext& context, TDataSkor& skor);

    TextGrid SG;
    std::string LRata2 = kUnfilled;
    std::string LSD = kUnfilled;

    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Skor Data"; }
    std::string Title() const override { return "Skor Data"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid&) const override { return &table_; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

  private:
    ResultTable table_;  // the list in the order the grid shows
};

}  // namespace nilara
