#include "views/FormDayaPembeda.h"

#include "core/NumberText.h"
#include "report/AppObjects.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFDayaPembeda::TFDayaPembeda(AppObjects& app, ReportText& preview, UserPrompts& prompts)
    : AnalysisView(app, preview, prompts) {
    SetupGrid(SG, 5, 2, {"No Butir", "Kel. Atas", "Kel. Bawah", "Beda", "Indeks DP (%)"},
              {60, 71, 69, 67, 94}, 64);
}

bool TFDayaPembeda::NeedsRecalc() const {
    return app_.Pembeda.NeedsRecalc;
}

void TFDayaPembeda::BlankLabels() {
    LjumSubyek = LJumKel = LButirSoal = "";
}

void TFDayaPembeda::Recompute() {
    nilara::Recompute(app_, Analysis::Discrimination);
}

void TFDayaPembeda::SetLabels() {
    LjumSubyek = FormatInt(app_.Skor.Count());
    LButirSoal = FormatInt(app_.Skor.JumButir);
    LJumKel = FormatInt(app_.Pembeda.JumKel);
}

void TFDayaPembeda::FillGrid() {
    const TDataPembeda& data = app_.Pembeda;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    for (const auto& row : data.List().Entries()) {
        const std::string cells[] = {FormatInt(row->NoButir), Fixed(row->KelAtas, 0),
                                     Fixed(row->KelBawah, 0), Fixed(row->Beda, 0),
                                     Fixed(row->IndeksDP, 2)};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
}

void TFDayaPembeda::BuildReport(bool clearFirst) {
    TCetakSG& builder = app_.CetakSG;
    builder.SetGrid(SG);
    const int widths[] = {8, 9, 10, 5, 14};
    for (int c = 0; c < 5; ++c) builder.SetWidth(c, widths[c]);
    builder.Header = {"DAYA PEMBEDA",
                      "============",
                      "",
                      "Jumlah Subyek= " + LjumSubyek,
                      "Klp atas/bawah(n)= " + LJumKel,
                      "Butir Soal= " + LButirSoal};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::vector<SummaryValue> TFDayaPembeda::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Klp atas/bawah (n) =", &LJumKel},
            {"Butir Soal =", &LButirSoal}};
}

CellStyle TFDayaPembeda::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = app_.Global;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 4) return {g.HighlightColor, colors::kMaroon, true, CellAlign::Center, 0, 0};
    return styles::Ordinary();
}

}  // namespace nilara
