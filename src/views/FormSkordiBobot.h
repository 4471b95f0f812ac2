// TFSkorDibobot: right, wrong and blank counts with the raw and the weighted
// score of every subject, and "Ganti Bobot" to change the weights.
#pragma once

#include "views/FormSkor.h"

namespace nilara {

class TFEditBobot;

class TFSkorDibobot : public ScoreListView {
  public:
    TFSkorDibobot(const ViewContext& context, TDataSkor& skor, TFEditBobot& editBobot);

    TextGrid SG;
    std::string LjumSubyek = kUnfilled;
    std::string LButirSoal = kUnfilled;
    std::string Lbobotbenar = kUnfilled;
    std::string LbobotSalah = kUnfilled;

    void FillGrid() override;
    // Always starts a new preview text: it is the first report of "Olah
    // Semua Otomatis".
    void BuildReport(bool clearFirst = true) override;
    // "Ganti Bobot".
    void GantiBobot();

    std::string Caption() const override { return "Skor Data Dibobot"; }
    std::string Title() const override { return "Skor Data Dibobot"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid&) const override { return &table_; }
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    ExtraButtonSpec ExtraButton() const override { return {"Ganti Bobot", 15, true}; }
    // The check box goes below the summary, beside which the button stands.
    SortBoxPlace SortBox() const override { return SortBoxPlace::OwnLine; }
    void ExtraButtonClicked() override { GantiBobot(); }

  private:
    TFEditBobot& editBobot_;
    ResultTable table_;  // the list in the order the grid shows
};

}  // namespace nilara
