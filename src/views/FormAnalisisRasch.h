// TFAnalisisRasch: the Rasch model of the project in four grids (the summary,
// the items with their difficulty, SE, fit and flags, the subjects, and the
// score-to-measure table), the fit limits and the extreme-score rule edited
// from "Batas Kesesuaian...", the report of nilara-cli rasch on "Cetak".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "core/Rasch.h"
#include "views/ResultView.h"

namespace nilara {

class AppObjects;
struct RaschRun;

class TFAnalisisRasch : public ResultView {
  public:
    TFAnalisisRasch(const ViewContext& context, AppObjects& app);
    ~TFAnalisisRasch() override;

    TextGrid SGRingkasan, SGButir, SGSubyek, SGSkor;
    std::string LjumSubyek = kUnfilled;
    std::string LButir = kUnfilled;
    std::string LDalamFit = kUnfilled;

    // The fit limits and the extreme-score rule of the next estimation.
    RaschOptions Options;
    // Runs the estimation of a test with at least LongWorkCells answers
    // (subjects x items); the desktop puts it behind its progress dialog
    // (DesktopPrompts::RunLong), so a large test does not freeze the window.
    // A smaller one takes a blink and runs at once, without a dialog.
    std::function<void(const std::function<void(Progress&)>& work)> RunLong =
        [](const std::function<void(Progress&)>& work) { work(NoProgress()); };
    long long LongWorkCells = 200000;

    // Estimates the model when the scores changed since the last estimation
    // (scoring them first) and fills the grids; when there are no figures
    // the message box says why.
    void UpdateView() override;
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;
    // "Batas Kesesuaian...": new limits recompute the flags; a new
    // extreme-score rule estimates the measures again.
    void BatasKesesuaian();
    // The estimation shown, or null before the first.
    const RaschRun* Run() const { return run_.get(); }

    std::string Caption() const override { return "Analisis Rasch"; }
    std::string Title() const override { return "Analisis Rasch"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override;
    std::vector<TextGrid*> Grids() override { return {&SGRingkasan, &SGButir, &SGSubyek, &SGSkor}; }
    std::vector<std::string> GridCaptions() const override;
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    ExtraButtonSpec ExtraButton() const override;
    void ExtraButtonClicked() override { BatasKesesuaian(); }

  private:
    void Estimate();
    // The flags of a fit under the limits shown, where column `col` of the
    // item and subject grids is one of the four fit columns.
    bool Flagged(const RaschFit& fit, int col) const;

    AppObjects& app_;
    std::unique_ptr<RaschRun> run_;
    // The subjects' grid rows in the raw data's order: row r is order_[r - 1].
    std::vector<size_t> order_;
};

}  // namespace nilara
