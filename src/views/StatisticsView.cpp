#include "views/StatisticsView.h"

#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"
#include "views/TableGrid.h"

namespace nilara {

StatisticsView::StatisticsView(const ViewContext& context, StatisticsBoard& board,
                               StatisticsTableIndex table)
    : ResultView(context), board_(board), table_(table) {}

const ResultTable* StatisticsView::TableOf(const TextGrid&) const {
    const std::vector<ResultTable>& tables = board_.Result().Tables;
    return static_cast<size_t>(table_) < tables.size() ? &tables[table_] : nullptr;
}

void StatisticsView::UpdateView() {
    board_.Refresh();
    FillGrid();
}

void StatisticsView::BuildReport(bool clearFirst) {
    std::vector<TextGrid*> grids = Grids();
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(*grids.front());
    SetPrintWidths(builder, BuildStatisticsTables({})[table_], grids.front());
    builder.Header = ReportHeader();
    builder.Footer = ReportFooter();
    // The changed items' note, only where there are changes.
    if (const ResultTable* table = TableOf(*grids.front()); table && !table->Notes.empty()) {
        builder.Footer.push_back("");
        builder.Footer.insert(builder.Footer.end(), table->Notes.begin(), table->Notes.end());
    }
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::string StatisticsView::Value(const std::optional<double>& value, int decimals) const {
    if (!value) return msg::kNoValue;
    return FormatFixed(*value, 1, decimals, global_.DecimalSeparator);
}

std::vector<std::string> FlagLegend() {
    return {msg::kFlagLegend};
}

}  // namespace nilara
