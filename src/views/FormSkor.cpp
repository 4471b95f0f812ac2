#include "views/FormSkor.h"

#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "core/ScoreTables.h"
#include "report/CetakSG.h"
#include "views/TableGrid.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

void ScoreListView::SortBoxClicked(bool checked) {
    sortChecked_ = checked;
    TDataSkor& skor = skor_;
    if (skor.Count() == 0) return;  // the box keeps its tick until the next fill
    if (checked == skor.IsUrutkanBerdSkor) return;
    skor.IsUrutkanBerdSkor = checked;
    skor.Sort(!checked);
    FillGrid();
}

void ScoreListView::UpdateView() {
    runner_.BringScoresUpToDate();
    FillGrid();
}

TFSkor::TFSkor(const ViewContext& context, TDataSkor& skor)
    : ScoreListView(context, skor), table_(ScoreTable(skor)) {
    SetupTableGrid(SG, table_);
}

void TFSkor::FillGrid() {
    table_ = ScoreTable(skor_);
    FillTableGrid(SG, table_, global_.DecimalSeparator);
    LRata2 = Fixed(skor_.Rata2, 2);
    LSD = Fixed(skor_.SD, 2);
    sortChecked_ = skor_.IsUrutkanBerdSkor;
}

void TFSkor::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    SetPrintWidths(builder, table_);
    builder.Header = {"SKOR DATA", "=========", "", "Rata2= " + LRata2, "Standar Deviasi= " + LSD};
    // The note on the list's order goes with the list.
    if (sortChecked_ && !builder.GridLeftOut) builder.Header.push_back(msg::kKeterangan);
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::vector<SummaryValue> TFSkor::Summary() const {
    return {{"Rata2=", &LRata2}, {"Standar Deviasi", &LSD}};
}

CellStyle TFSkor::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 1) return styles::Label(g);
    if (col == 2) return styles::Emphasised(colors::kMoneyGreen, true);
    return styles::Ordinary();
}

}  // namespace nilara
