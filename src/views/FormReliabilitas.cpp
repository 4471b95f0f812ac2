#include "views/FormReliabilitas.h"

#include "core/DataReliabilitas.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "views/TableGrid.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFReliabilitasTes::TFReliabilitasTes(const ViewContext& context, const TDataSkor& skor,
                                     const TDataReliabilitas& reliabilitas)
    : AnalysisView(context), skor_(skor), reliabilitas_(reliabilitas) {
    SetupTableGrid(SG, reliabilitas.Table);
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
    FillTableGrid(SG, reliabilitas_.Table, global_.DecimalSeparator);
}

void TFReliabilitasTes::BuildReport(bool clearFirst) {
    PrintTable(reliabilitas_.Table,
               {"Rata2= " + LRata2, "Simpang Baku= " + LSD, "KorelasiXY= " + LKorelasiXY,
                "Reliabilitas Tes= " + LReliabilitas},
               {}, clearFirst);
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

const ResultTable* TFReliabilitasTes::TableOf(const TextGrid&) const {
    return &reliabilitas_.Table;
}

}  // namespace nilara
