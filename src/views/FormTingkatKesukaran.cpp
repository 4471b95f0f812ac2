#include "views/FormTingkatKesukaran.h"

#include "core/DataKesukaran.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFTingkatKesukaran::TFTingkatKesukaran(const ViewContext& context, const TDataSkor& skor,
                                       const TDataKesukaran& kesukaran)
    : AnalysisView(context), skor_(skor), kesukaran_(kesukaran) {
    SetupGrid(SG, 4, 2, {"No Butir", "Jml Betul", "Tkt. Kesukaran(%)", "Tafsiran"},
              {60, 79, 114, 150}, 64);
}

bool TFTingkatKesukaran::NeedsRecalc() const {
    return kesukaran_.NeedsRecalc;
}

std::uint64_t TFTingkatKesukaran::Generation() const {
    return kesukaran_.Generation();
}

void TFTingkatKesukaran::BlankLabels() {
    LjumSubyek = LButirSoal = "";
}

void TFTingkatKesukaran::Recompute() {
    runner_.Recompute(Analysis::Difficulty);
}

void TFTingkatKesukaran::SetLabels() {
    LjumSubyek = FormatInt(skor_.Count());
    LButirSoal = FormatInt(skor_.JumButir);
}

void TFTingkatKesukaran::FillGrid() {
    const TDataKesukaran& data = kesukaran_;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    for (const auto& row : data.List().Entries()) {
        const std::string cells[] = {FormatInt(row->NoButir), FormatInt(row->JmlBetul),
                                     Fixed(row->TktKesukaran, 2), row->Tafsiran};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
}

void TFTingkatKesukaran::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    const int widths[] = {8, 9, 17, 12};
    for (int c = 0; c < 4; ++c) builder.SetWidth(c, widths[c]);
    builder.LastRepeatedCol = 1;
    builder.Header = {"TINGKAT KESUKARAN", "=================", "", "Jumlah Subyek= " + LjumSubyek,
                      "Butir Soal= " + LButirSoal};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::vector<SummaryValue> TFTingkatKesukaran::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek}, {"Butir Soal =", &LButirSoal}};
}

CellStyle TFTingkatKesukaran::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 3) return {g.HighlightColor, colors::kMaroon, true, CellAlign::Left, 10, 0};
    return styles::Ordinary();
}

}  // namespace nilara
