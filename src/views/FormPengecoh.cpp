#include "views/FormPengecoh.h"

#include "core/DataMentah.h"
#include "core/DataPengecoh.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

namespace {
constexpr int kOptionWidth = 50;
}

TFPengecoh::TFPengecoh(const ViewContext& context, const TDataSkor& skor, const TDataMentah& mentah,
                       const TDataPengecoh& pengecoh)
    : AnalysisView(context), skor_(skor), mentah_(mentah), pengecoh_(pengecoh) {
    SetupGrid(SG, 2, 2, {}, {60}, kOptionWidth);
    BuildColumns(5);
}

void TFPengecoh::BuildColumns(int options) {
    options = std::max(options, 0);
    GridUpdate update(SG);
    SG.SetColWidth(0, 60);
    SG.SetRowCount(2);
    SG.SetColCount(options + 2);
    SG.SetCell(0, 0, "No Butir");
    for (int i = 0; i < options; ++i) {
        SG.SetCell(i + 1, 0, std::string(1, static_cast<char>('a' + i)));
        SG.SetColWidth(i + 1, kOptionWidth);
    }
    SG.SetCell(options + 1, 0, "*");
    SG.SetColWidth(options + 1, kOptionWidth);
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
    BuildColumns(mentah_.JumPilihan);
}

void TFPengecoh::Recompute() {
    runner_.Recompute(Analysis::Distractors);
}

void TFPengecoh::SetLabels() {
    LjumSubyek = FormatInt(skor_.Count());
    LButirSoal = FormatInt(skor_.JumButir);
}

void TFPengecoh::FillGrid() {
    const TDataPengecoh& data = pengecoh_;
    GridUpdate update(SG);
    SG.SetRowCount(data.Count() + 1);
    int r = 1;
    std::vector<std::string> cells;
    for (const auto& row : data.List().Entries()) {
        cells.clear();
        cells.push_back(FormatInt(row->NoButir));
        for (size_t i = 0; i < row->JmlPemilih.size(); ++i)
            cells.push_back(FormatInt(row->JmlPemilih[i]) + row->Tanda[i]);
        cells.push_back(FormatInt(row->JmlKosong));
        SG.SetCells(r++, 0, {cells.begin(), cells.end()});
    }
}

void TFPengecoh::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    builder.SetAllWidths(5);
    builder.SetWidth(0, 8);
    // With five options column 6 is the blank column, printed 1 wide.
    if (SG.ColCount() > 6) builder.SetWidth(6, 1);
    builder.Header = {"KUALITAS PENGECOH", "=================", "", "Jumlah Subyek= " + LjumSubyek,
                      "Butir Soal= " + LButirSoal};
    builder.Footer.assign(std::begin(msg::kPengecohFooter), std::end(msg::kPengecohFooter));
    builder.Memo = &preview_;
    builder.Build(clearFirst);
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

}  // namespace nilara
