#include "views/FormUnggulAsor.h"

#include "core/AnalButirSoal.h"
#include "core/DataSkor.h"
#include "core/Groups.h"
#include "core/ScoreTables.h"
#include "report/CetakSG.h"
#include "views/TableGrid.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFUnggulAsor::TFUnggulAsor(const ViewContext& context, TDataSkor& skor, TAnalButirSoal& analyses,
                           TCetakMultiSG& cetakMultiSG)
    : ResultView(context),
      skor_(skor),
      cetakMultiSG_(cetakMultiSG),
      upper_(GroupTable(skor, 0, 0, true)),
      lower_(GroupTable(skor, 0, 0, false)) {
    SetupTableGrid(SGUnggul, upper_);
    SetupTableGrid(SGAsor, lower_);
    groupsStale_ = analyses.OnGroupsInvalidated([this] { Invalidate(); });
}

void TFUnggulAsor::UpdateView() {
    if (Filled) return;
    TDataSkor& skor = skor_;
    const int subjects = skor.Count();
    GroupSize = nilara::GroupSize(subjects);
    if (subjects == 0) {
        // Nothing of the groups of rows that may be gone stays behind.
        upper_ = GroupTable(skor, 0, 0, true);
        lower_ = GroupTable(skor, 0, 0, false);
        return;
    }
    runner_.Recompute(Analysis::Groups);
    upper_ = GroupTable(skor, 0, GroupSize, true);
    lower_ = GroupTable(skor, subjects - GroupSize, GroupSize, false);
    FillTableGrid(SGUnggul, upper_, global_.DecimalSeparator);
    FillTableGrid(SGAsor, lower_, global_.DecimalSeparator);
    Filled = true;
}

void TFUnggulAsor::BuildReport(bool clearFirst) {
    TCetakMultiSG& builder = cetakMultiSG_;
    builder.SetGrid(1, SGUnggul);
    builder.SetGrid(2, SGAsor);
    SetPrintWidths(builder, upper_);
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

const ResultTable* TFUnggulAsor::TableOf(const TextGrid& grid) const {
    return &grid == &SGUnggul ? &upper_ : &lower_;
}

}  // namespace nilara
