#include "views/FormSkor.h"

#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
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

TFSkor::TFSkor(const ViewContext& context, TDataSkor& skor) : ScoreListView(context, skor) {
    SetupGrid(SG, 4, 3, {"No.Urut", "Kode/Nama Subyek", "Skor"}, {60, 126, 38}, 30);
}

void TFSkor::FillGrid() {
    const TDataSkor& skor = skor_;
    const int items = skor.JumButir;
    const int subjects = skor.Count();
    GridUpdate update(SG);
    ClearGridCells(SG);
    SG.SetColCount(items > 0 ? items + 3 : 4);
    SG.SetRowCount(subjects > 0 ? subjects + 1 : 2);
    for (int i = 1; i <= items; ++i) SG.SetCell(i + 2, 0, FormatInt(i));
    int r = 1;
    std::vector<std::string_view> cells;
    for (const auto& row : skor.List().Entries()) {
        const std::string number = FormatInt(r);
        const std::string score = Number(row->SkorAkhir);
        // The whole row in one write: number, name, score, one mark per item.
        cells.assign({number, row->Nama, score});
        TGlobal::AppendCharCells(row->SkorButir, cells);
        cells.resize(std::max<size_t>(cells.size(), SG.ColCount()));
        SG.SetCells(r, 0, cells);
        ++r;
    }
    LRata2 = Fixed(skor.Rata2, 2);
    LSD = Fixed(skor.SD, 2);
    sortChecked_ = skor.IsUrutkanBerdSkor;
}

void TFSkor::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    builder.SetAllWidths(2);
    builder.SetWidth(0, 7);
    builder.SetWidth(1, 16);
    builder.SetWidth(2, 4);
    builder.Header = {"SKOR DATA", "=========", "", "Rata2= " + LRata2, "Standar Deviasi= " + LSD};
    if (sortChecked_) builder.Header.push_back(msg::kKeterangan);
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
