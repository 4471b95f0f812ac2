// TFAnalisisPaket: a test given as several forms (paket A, B, ...) seen per
// paket: each paket's N, mean, SD and KR-20, and per master item its number,
// p and D on every paket with the Mantel-Haenszel comparison that marks an
// item answered otherwise on one paket than its scores explain.
#pragma once

#include <functional>

#include "core/FormStatistics.h"
#include "views/ResultView.h"

namespace nilara {

class StatisticsBoard;

class TFAnalisisPaket : public ResultView {
  public:
    // The flag limits are the statistics windows' (board.Thresholds).
    TFAnalisisPaket(const ViewContext& context, const StatisticsBoard& board);

    TextGrid SGPaket;
    TextGrid SGButir;
    std::string LJumPaket = kUnfilled;
    std::string LjumSubyek = kUnfilled;
    std::string LButirBerbeda = kUnfilled;

    // Whether the project was given as several pakets.
    bool HasPakets() const;
    // Computes the figures again (none without pakets) and fills the grids.
    void UpdateView() override;
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;
    const FormStatistics& Result() const { return result_; }

    std::string Caption() const override { return "Analisis per Paket"; }
    std::string Title() const override { return "Analisis per Paket"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override;
    std::vector<TextGrid*> Grids() override { return {&SGPaket, &SGButir}; }
    std::vector<std::string> GridCaptions() const override {
        return {"Ringkasan per Paket", "Butir per Paket"};
    }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;

    // "Lembar Jawaban Siswa": each subject's answers in their own paket's
    // numbering (TFLembarJawaban), opened by OpenSheets.
    ExtraButtonSpec ExtraButton() const override { return {"Lembar Jawaban Siswa"}; }
    void ExtraButtonClicked() override {
        if (OpenSheets) OpenSheets();
    }
    std::function<void()> OpenSheets;

  private:
    // The tables shown: the result's, or the empty ones without pakets.
    const std::vector<ResultTable>& Tables() const;

    const StatisticsBoard& board_;
    FormStatistics result_;
    std::vector<ResultTable> empty_;
};

}  // namespace nilara
