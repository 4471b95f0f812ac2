#include "views/FormReliabilitas.h"

#include "core/NumberText.h"
#include "report/AppObjects.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFReliabilitasTes::TFReliabilitasTes(AppObjects& app, ReportText& preview, UserPrompts& prompts)
    : AnalysisView(app, preview, prompts) {
    SetupGrid(SG, 5, 2, {"No.Urut", "Kode/Nama Subyek", "Skor Ganjil", "Skor Genap", "Skor Total"},
              {60, 126, 88, 86, 86}, 64);
}

bool TFReliabilitasTes::NeedsRecalc() const {
    return app_.Reliabilitas.NeedsRecalc;
}

void TFReliabilitasTes::BlankLabels() {
    LRata2 = LSD = LKorelasiXY = LReliabilitas = "";
}

void TFReliabilitasTes::Recompute() {
    nilara::Recompute(app_, Analysis::Reliability);
}

void TFReliabilitasTes::SetLabels() {
    LKorelasiXY = Fixed(app_.Reliabilitas.CorrelationXY, 2);
    LReliabilitas = Fixed(app_.Reliabilitas.Reliability, 2);
    LRata2 = Fixed(app_.Skor.Rata2, 2);
    LSD = Fixed(app_.Skor.SD, 2);
}

void TFReliabilitasTes::FillGrid() {
    const TDataReliabilitas& data = app_.Reliabilitas;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    for (const auto& row : data.List().Entries()) {
        const std::string cells[] = {FormatInt(r), row->SubjectName, Fixed(row->OddScore, 0),
                                     Fixed(row->EvenScore, 0), Fixed(row->TotalScore, 0)};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
}

void TFReliabilitasTes::BuildReport(bool clearFirst) {
    TCetakSG& builder = app_.CetakSG;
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
    const TGlobal& g = app_.Global;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 1) return styles::Label(g);
    return styles::Ordinary();
}

}  // namespace nilara
