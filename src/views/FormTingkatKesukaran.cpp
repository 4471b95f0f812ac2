#include "views/FormTingkatKesukaran.h"

#include "core/AnalysisTables.h"
#include "core/DataKesukaran.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "views/TableGrid.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFTingkatKesukaran::TFTingkatKesukaran(const ViewContext& context, const TDataSkor& skor,
                                       const TDataKesukaran& kesukaran)
    : AnalysisView(context), skor_(skor), kesukaran_(kesukaran) {
    SetupTableGrid(SG, DifficultyTable({}));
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
    FillTableGrid(SG, kesukaran_.Table, global_.DecimalSeparator);
}

void TFTingkatKesukaran::BuildReport(bool clearFirst) {
    PrintTable(kesukaran_.Table, {"Jumlah Subyek= " + LjumSubyek, "Butir Soal= " + LButirSoal}, {},
               clearFirst);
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

const ResultTable* TFTingkatKesukaran::TableOf(const TextGrid&) const {
    return &kesukaran_.Table;
}

}  // namespace nilara
