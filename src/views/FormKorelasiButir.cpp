#include "views/FormKorelasiButir.h"

#include "core/DataKorelasiButir.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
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
    SetupGrid(SG, 3, 2, {"No Butir", "Korelasi", "Signifikansi"}, {60, 81, 164}, 64);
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
    const TDataKorelasiButir& data = korelasi_;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    for (const auto& row : data.List().Entries()) {
        const std::string cells[] = {FormatInt(row->ItemNumber), Fixed(row->Correlation, 3),
                                     row->Significance};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
}

void TFKorelasiButir::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    builder.SetAllWidths(20);
    builder.Header = {"KORELASI SKOR BUTIR DG SKOR TOTAL", "=================================", "",
                      "Jumlah Subyek= " + LjumSubyek, "Butir Soal= " + LButirSoal};
    builder.Footer = {""};
    for (const auto& line : InfoBatasSigLines()) builder.Footer.push_back(line);
    builder.Footer.push_back("");
    builder.Memo = &preview_;
    builder.Build(clearFirst);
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

}  // namespace nilara
