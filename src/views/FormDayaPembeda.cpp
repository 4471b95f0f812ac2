#include "views/FormDayaPembeda.h"

#include "core/DataPembeda.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFDayaPembeda::TFDayaPembeda(const ViewContext& context, const TDataSkor& skor,
                             const TDataPembeda& pembeda)
    : AnalysisView(context), skor_(skor), pembeda_(pembeda) {
    SetupGrid(SG, 5, 2, {"No Butir", "Kel. Atas", "Kel. Bawah", "Beda", "Indeks DP (%)"},
              {60, 71, 69, 67, 94}, 64);
}

bool TFDayaPembeda::NeedsRecalc() const {
    return pembeda_.NeedsRecalc;
}

std::uint64_t TFDayaPembeda::Generation() const {
    return pembeda_.Generation();
}

void TFDayaPembeda::BlankLabels() {
    LjumSubyek = LJumKel = LButirSoal = "";
}

void TFDayaPembeda::Recompute() {
    runner_.Recompute(Analysis::Discrimination);
}

void TFDayaPembeda::SetLabels() {
    LjumSubyek = FormatInt(skor_.Count());
    LButirSoal = FormatInt(skor_.JumButir);
    LJumKel = FormatInt(pembeda_.JumKel);
}

void TFDayaPembeda::FillGrid() {
    const TDataPembeda& data = pembeda_;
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
    TCetakSG& builder = cetakSG_;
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
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 4) return {g.HighlightColor, colors::kMaroon, true, CellAlign::Center, 0, 0};
    return styles::Ordinary();
}

}  // namespace nilara
