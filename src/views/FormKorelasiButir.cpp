#include "views/FormKorelasiButir.h"

#include "core/NumberText.h"
#include "report/AppObjects.h"
#include "views/UserPrompts.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

std::vector<std::string> InfoBatasSigLines() {
    return {std::begin(msg::kInfoBatasSig), std::end(msg::kInfoBatasSig)};
}

TFKorelasiButir::TFKorelasiButir(AppObjects& app, ReportText& preview, UserPrompts& prompts)
    : AnalysisView(app, preview, prompts) {
    SetupGrid(SG, 3, 2, {"No Butir", "Korelasi", "Signifikansi"}, {60, 81, 164}, 64);
}

bool TFKorelasiButir::NeedsRecalc() const {
    return app_.Korelasi.NeedsRecalc;
}

void TFKorelasiButir::BlankLabels() {
    LjumSubyek = LButirSoal = "";
}

void TFKorelasiButir::Recompute() {
    nilara::Recompute(app_, Analysis::Correlation);
}

void TFKorelasiButir::SetLabels() {
    LjumSubyek = FormatInt(app_.Skor.Count());
    LButirSoal = FormatInt(app_.Skor.JumButir);
}

void TFKorelasiButir::FillGrid() {
    const TDataKorelasiButir& data = app_.Korelasi;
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
    TCetakSG& builder = app_.CetakSG;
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
    if (row == 0 || col == 0) return styles::Fixed(app_.Global);
    return styles::Ordinary();
}

}  // namespace nilara
