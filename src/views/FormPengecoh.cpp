#include "views/FormPengecoh.h"

#include "core/AnalysisTables.h"
#include "core/DataMentah.h"
#include "core/DataPengecoh.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "core/TeksPilihan.h"
#include "views/TableGrid.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFPengecoh::TFPengecoh(const ViewContext& context, const TDataSkor& skor, const TDataMentah& mentah,
                       const TDataPengecoh& pengecoh, const TTeksPilihan& texts)
    : AnalysisView(context), skor_(skor), mentah_(mentah), pengecoh_(pengecoh), texts_(texts) {
    SetupTableGrid(SG, DistractorTable({}, 5));
}

bool TFPengecoh::NeedsRecalc() const {
    return pengecoh_.NeedsRecalc;
}

std::uint64_t TFPengecoh::Generation() const {
    return pengecoh_.Generation();
}

void TFPengecoh::BlankLabels() {
    LjumSubyek = LButirSoal = "";
}

void TFPengecoh::PrepareGrid() {
    SetupTableGrid(SG, DistractorTable({}, mentah_.JumPilihan));
}

void TFPengecoh::Recompute() {
    runner_.Recompute(Analysis::Distractors);
}

void TFPengecoh::SetLabels() {
    LjumSubyek = FormatInt(skor_.Count());
    LButirSoal = FormatInt(skor_.JumButir);
}

void TFPengecoh::FillGrid() {
    FillTableGrid(SG, pengecoh_.Table, global_.DecimalSeparator);
    // An imported test's option texts beside the letters' counts.
    std::vector<std::string> texts;
    for (int i = 0; i < pengecoh_.Count(); ++i)
        texts.push_back(texts_.ItemLine(pengecoh_.Items(i).NoButir));
    AppendTextColumn(SG, msg::kOptionTextsCaption, 320, texts);
}

void TFPengecoh::BuildReport(bool clearFirst) {
    PrintTable(pengecoh_.Table, {"Jumlah Subyek= " + LjumSubyek, "Butir Soal= " + LButirSoal},
               {std::begin(msg::kPengecohFooter), std::end(msg::kPengecohFooter)}, clearFirst);
}

std::vector<SummaryValue> TFPengecoh::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek}, {"Butir Soal =", &LButirSoal}};
}

std::vector<std::string> TFPengecoh::Legend() const {
    return {std::begin(msg::kPengecohLegend), std::end(msg::kPengecohLegend)};
}

CellStyle TFPengecoh::Style(const TextGrid& grid, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    const std::string_view text = grid.Cell(col, row);
    CellStyle style{colors::kWhite, colors::kBlack, false, CellAlign::Left, 5, 0};
    if (text.find("**") != std::string_view::npos) {
        style.background = colors::kMoneyGreen;
    } else if (text.find("--") != std::string_view::npos) {
        style.background = colors::kRed;
        style.text = colors::kWhite;
    }
    return style;
}

const ResultTable* TFPengecoh::TableOf(const TextGrid&) const {
    return &pengecoh_.Table;
}

}  // namespace nilara
