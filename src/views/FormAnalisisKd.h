// TFAnalisisKd: per KD of the project's kisi-kisi its items, the mean and
// SD of the KD score, the class's daya serap, KR-20 and the share of
// subjects who reached the KKM; a daya serap below the KKM is marked.
// "Grafik Daya Serap" opens the same figures as a chart.
#pragma once

#include <functional>

#include "views/ResultView.h"

namespace nilara {

class KdBoard;

class TFAnalisisKd : public ResultView {
  public:
    TFAnalisisKd(const ViewContext& context, KdBoard& board);

    TextGrid SG;
    std::string LKkm = kUnfilled;
    std::string LJumKd = kUnfilled;
    std::string LTanpaKd = kUnfilled;

    // Computes the sub-scores again and fills the grid.
    void UpdateView() override;
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    std::string Caption() const override { return "Analisis per KD"; }
    std::string Title() const override { return "Analisis per KD"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

    // "Grafik Daya Serap": the chart window, which the main window opens.
    std::function<void()> OpenChart;
    ExtraButtonSpec ExtraButton() const override { return {"Grafik Daya Serap"}; }
    void ExtraButtonClicked() override {
        if (OpenChart) OpenChart();
    }

  private:
    KdBoard& board_;
};

}  // namespace nilara
