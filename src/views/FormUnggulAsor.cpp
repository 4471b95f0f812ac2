#include "views/FormUnggulAsor.h"

#include "core/AnalButirSoal.h"
#include "core/DataSkor.h"
#include "core/Groups.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

namespace {
const std::vector<std::string> kHeaders{"No.Urut", "Kode/Nama Subyek", "Skor"};
const std::vector<int> kWidths{60, 126, 30};
}  // namespace

TFUnggulAsor::TFUnggulAsor(const ViewContext& context, TDataSkor& skor, TAnalButirSoal& analyses,
                           TCetakMultiSG& cetakMultiSG)
    : ResultView(context), skor_(skor), cetakMultiSG_(cetakMultiSG) {
    SetupGrid(SGUnggul, 4, 3, kHeaders, kWidths, 30);
    SetupGrid(SGAsor, 4, 3, kHeaders, kWidths, 30);
    groupsStale_ = analyses.OnGroupsInvalidated([this] { Invalidate(); });
}

void TFUnggulAsor::UpdateView() {
    if (Filled) return;
    TDataSkor& skor = skor_;
    const int subjects = skor.Count();
    GroupSize = nilara::GroupSize(subjects);
    if (subjects == 0) return;
    runner_.Recompute(Analysis::Groups);
    FillGroup(SGUnggul, 0);
    FillGroup(SGAsor, subjects - GroupSize);
    Filled = true;
}

void TFUnggulAsor::FillGroup(TextGrid& grid, int firstPosition) {
    const TDataSkor& skor = skor_;
    const int items = skor.JumButir;
    const int n = GroupSize;
    GridUpdate update(grid);
    ClearGridCells(grid);
    grid.SetColCount(items > 0 ? items + 3 : 4);
    grid.SetRowCount(n > 0 ? n + 2 : 2);
    for (int i = 1; i <= items; ++i) grid.SetCell(i + 2, 0, FormatInt(i));

    const std::vector<long long> right =
        RightAnswersPerItem(skor, firstPosition, firstPosition + n);
    const auto& rows = skor.List().Entries();
    std::vector<std::string_view> cells;
    for (int r = 1; r <= n; ++r) {
        const TItemSkor& member = *rows[firstPosition + r - 1];
        const std::string place = FormatInt(r);
        const std::string score = Number(member.SkorAkhir);
        // The whole row in one write: place, name, score, one mark per item.
        cells.assign({place, member.Nama, score});
        TGlobal::AppendCharCells(member.SkorButir, cells);
        cells.resize(std::max<size_t>(cells.size(), grid.ColCount()));
        grid.SetCells(r, 0, cells);
    }
    const int countRow = n + 1;
    std::vector<std::string> counts;
    counts.reserve(items + 3);
    counts.push_back("");
    counts.push_back(msg::kJmlJwbBenar);
    counts.push_back("");
    for (int k = 0; k < items; ++k) counts.push_back(FormatInt(right[k]));
    grid.SetCells(countRow, 0, {counts.begin(), counts.end()});
}

void TFUnggulAsor::BuildReport(bool clearFirst) {
    TCetakMultiSG& builder = cetakMultiSG_;
    builder.SetGrid(1, SGUnggul);
    builder.SetGrid(2, SGAsor);
    builder.SetAllWidths(2);
    builder.SetWidth(0, 7);
    builder.SetWidth(1, 16);
    builder.SetWidth(2, 4);
    builder.Header[0] = {"Kel Unggul & Asor", "=================", "", "Kelompok Unggul"};
    builder.Header[1] = {"Kelompok Asor"};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

CellStyle TFUnggulAsor::Style(const TextGrid& grid, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    const bool countRow = GroupSize > 0 && row == grid.RowCount() - 1;
    if (col == 2 || countRow) return styles::Emphasised(colors::kMoneyGreen, true);
    if (col == 1) return styles::Label(g);
    return styles::Ordinary();
}

}  // namespace nilara
