/*
 * Shows the discrimination table held in a TDataPembeda, with subject and item counts read from a
 * TDataSkor; both are borrowed by reference. The AnalysisView hooks do four things: say whether
 * recomputing is needed, report the data's generation, blank or set the labels, and ask the runner
 * for the discrimination analysis. FillGrid and TableOf always read pembeda_.Table.
 */
#include "views/FormDayaPembeda.h"

#include "core/AnalysisTables.h"
#include "core/DataPembeda.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "views/TableGrid.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFDayaPembeda::TFDayaPembeda(const ViewContext& context, const TDataSkor& skor,
                             const TDataPembeda& pembeda)
    : AnalysisView(context), skor_(skor), pembeda_(pembeda) {
    // Captions come from a discrimination table built from no data.
    SetupTableGrid(SG, DiscriminationTable({}));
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
    FillTableGrid(SG, pembeda_.Table, global_.DecimalSeparator);
}

void TFDayaPembeda::BuildReport(bool clearFirst) {
    PrintTable(pembeda_.Table,
               {"Jumlah Subyek= " + LjumSubyek, "Klp atas/bawah(n)= " + LJumKel,
                "Butir Soal= " + LButirSoal},
               {}, clearFirst);
}

std::vector<SummaryValue> TFDayaPembeda::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Klp atas/bawah (n) =", &LJumKel},
            {"Butir Soal =", &LButirSoal}};
}

CellStyle TFDayaPembeda::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    // Every data cell of column 4 gets a style built from HighlightColor and maroon, centred.
    if (col == 4) return {g.HighlightColor, colors::kMaroon, true, CellAlign::Center, 0, 0};
    return styles::Ordinary();
}

const ResultTable* TFDayaPembeda::TableOf(const TextGrid&) const {
    return &pembeda_.Table;
}

}  // namespace nilara
