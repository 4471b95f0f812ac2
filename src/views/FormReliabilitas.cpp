#include "views/FormReliabilitas.h"

#include "core/DataReliabilitas.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFReliabilitasTes::TFReliabilitasTes(const ViewContext& context, const TDataSkor& skor,
                                     const TDataReliabilitas& reliabilitas)
    : AnalysisView(context), skor_(skor), reliabilitas_(reliabilitas) {
    SetupGrid(SG, 5, 2, {"No.Urut", "Kode/Nama Subyek", "Skor Ganjil", "Skor Genap", "Skor Total"},
              {60, 126, 88, 86, 86}, 64);
}

bool TFReliabilitasTes::NeedsRecalc() const {
    return reliabilitas_.NeedsRecalc;
}

std::uint64_t TFReliabilitasTes::Generation() const {
    return reliabilitas_.Generation();
}

void TFReliabilitasTes::BlankLabels() {
    LRata2 = LSD = LKorelasiXY = LReliabilitas = "";
}

void TFReliabilitasTes::Recompute() {
    runner_.Recompute(Analysis::Reliability);
}

void TFReliabilitasTes::SetLabels() {
    LKorelasiXY = Fixed(reliabilitas_.CorrelationXY, 2);
    LReliabilitas = Fixed(reliabilitas_.Reliability, 2);
    LRata2 = Fixed(skor_.Rata2, 2);
    LSD = Fixed(skor_.SD, 2);
}

void TFReliabilitasTes::FillGrid() {
    const TDataReliabilitas& data = reliabilitas_;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    for (int i = 0; i < data.Count(); ++i) {
        const TItemReliabilitas row = data.Items(i);
        const std::string cells[] = {FormatInt(r), row.SubjectName, Fixed(row.OddScore, 0),
                                     Fixed(row.EvenScore, 0), Fixed(row.TotalScore, 0)};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
}

void TFReliabilitasTes::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    builder.SetAllWidths(11);
    builder.SetWidth(0, 7);
    builder.SetWidth(1, 16);
    builder.Header = {"RELIABILITAS TES",
                      "================",
                      "",
                      "Rata2= " + LRata2,
                      "Simpang Baku= " + LSD,
                      "KorelasiXY= " + LKorelasiXY,
                      "Reliabilitas Tes= " + LReliabilitas};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::vector<SummaryValue> TFReliabilitasTes::Summary() const {
    return {{"Rata2=", &LRata2},
            {"Simpang Baku=", &LSD},
            {"KorelasiXY=", &LKorelasiXY},
            {"Reliabilitas Tes =", &LReliabilitas, true}};
}

CellStyle TFReliabilitasTes::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 1) return styles::Label(g);
    return styles::Ordinary();
}

}  // namespace nilara
