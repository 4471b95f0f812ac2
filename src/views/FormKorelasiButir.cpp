#include "views/FormKorelasiButir.h"

#include "core/AnalysisTables.h"
#include "core/DataKorelasiButir.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "views/TableGrid.h"
#include "views/UserPrompts.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

std::vector<std::string> InfoBatasSigLines() {
    return {std::begin(msg::kInfoBatasSig), std::end(msg::kInfoBatasSig)};
}

TFKorelasiButir::TFKorelasiButir(const ViewContext& context, const TDataSkor& skor,
                                 const TDataKorelasiButir& korelasi)
    : AnalysisView(context), skor_(skor), korelasi_(korelasi) {
    SetupTableGrid(SG, CorrelationTable({}));
}

bool TFKorelasiButir::NeedsRecalc() const {
    return korelasi_.NeedsRecalc;
}

std::uint64_t TFKorelasiButir::Generation() const {
    return korelasi_.Generation();
}

void TFKorelasiButir::BlankLabels() {
    LjumSubyek = LButirSoal = "";
}

void TFKorelasiButir::Recompute() {
    runner_.Recompute(Analysis::Correlation);
}

void TFKorelasiButir::SetLabels() {
    LjumSubyek = FormatInt(skor_.Count());
    LButirSoal = FormatInt(skor_.JumButir);
}

void TFKorelasiButir::FillGrid() {
    FillTableGrid(SG, korelasi_.Table, global_.DecimalSeparator);
}

void TFKorelasiButir::BuildReport(bool clearFirst) {
    std::vector<std::string> footer = {""};
    for (const auto& line : InfoBatasSigLines()) footer.push_back(line);
    footer.push_back("");
    PrintTable(korelasi_.Table, {"Jumlah Subyek= " + LjumSubyek, "Butir Soal= " + LButirSoal},
               std::move(footer), clearFirst);
}

void TFKorelasiButir::ExtraButtonClicked() {
    prompts_.ShowInfoBatasSig();
}

std::vector<SummaryValue> TFKorelasiButir::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek}, {"Butir Soal =", &LButirSoal}};
}

CellStyle TFKorelasiButir::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    return styles::Ordinary();
}

const ResultTable* TFKorelasiButir::TableOf(const TextGrid&) const {
    return &korelasi_.Table;
}

}  // namespace nilara
