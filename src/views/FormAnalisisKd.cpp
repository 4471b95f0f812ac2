/*
 * Shows the per-KD table from a shared KdBoard, which the view refreshes and reads but does not
 * own. UpdateView has the board recompute, then FillGrid copies its table and formats the three
 * labels. BuildReport reuses those label texts, so the printout follows the last FillGrid.
 */
#include "views/FormAnalisisKd.h"

#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/KdBoard.h"
#include "views/StatisticsMessages.h"
#include "views/TableGrid.h"

namespace nilara {

namespace {

// Joins item numbers with ", ", so {3, 7, 12} gives "3, 7, 12"; an empty list gives msg::kNoValue
// rather than an empty label.
std::string ItemList(const std::vector<int>& items) {
    std::string text;
    for (int item : items) text += (text.empty() ? "" : ", ") + FormatInt(item);
    return text.empty() ? std::string(msg::kNoValue) : text;
}

}  // namespace

TFAnalisisKd::TFAnalisisKd(const ViewContext& context, KdBoard& board)
    : ResultView(context), board_(board) {
    // The grid takes its captions from the tables of an empty KdResult, so it is set up before any
    // figures exist.
    SetupTableGrid(SG, KdResult{}.Tables()[kKdTable]);
}

void TFAnalisisKd::UpdateView() {
    board_.Refresh();
    FillGrid();
}

void TFAnalisisKd::FillGrid() {
    const KdResult* result = board_.Result();
    // Without a result the grid and labels keep whatever they last showed.
    if (!result) return;
    FillTableGrid(SG, board_.Tables()[kKdTable], global_.DecimalSeparator);
    std::string kkm = FormatShortest(result->Kkm);
    // FormatShortest writes a point, which is swapped for the user's separator: with ',' a KKM of
    // 75.5 shows as "75,5".
    for (char& c : kkm)
        if (c == '.') c = global_.DecimalSeparator;
    LKkm = kkm;
    LJumKd = FormatInt(static_cast<long long>(result->Kd.size()));
    LTanpaKd = ItemList(result->Unmapped);
}

std::vector<SummaryValue> TFAnalisisKd::Summary() const {
    return {{"KKM =", &LKkm}, {"Jumlah KD =", &LJumKd}, {"Butir tanpa KD =", &LTanpaKd}};
}

const ResultTable* TFAnalisisKd::TableOf(const TextGrid&) const {
    return board_.Tables().empty() ? nullptr : &board_.Tables()[kKdTable];
}

void TFAnalisisKd::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    SetPrintWidths(builder, KdResult{}.Tables()[kKdTable], &SG);
    builder.Header = {"ANALISIS PER KD", "===============", "", "KKM= " + LKkm,
                      "Jumlah KD= " + LJumKd};
    builder.Footer = {"Butir tanpa KD= " + LTanpaKd};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

CellStyle TFAnalisisKd::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    const KdResult* result = board_.Result();
    const ResultTable* table = TableOf(SG);
    // Row r maps to Kd[r - 1] because row 0 is the header; rows past the KD count get the ordinary
    // style.
    if (!result || !table || row > static_cast<int>(result->Kd.size())) return styles::Ordinary();
    if (col == table->ColumnIndex("name") || col == table->ColumnIndex("items"))
        return styles::Text();
    // The class's daya serap below the KKM: the KD to teach again.
    const std::optional<double>& serap = result->Kd[static_cast<size_t>(row - 1)].MeanPercent;
    // A KD with no mean percent is never marked.
    if (col == table->ColumnIndex("mean_percent") && serap && *serap < result->Kkm)
        return styles::NotReached();
    return styles::Ordinary();
}

}  // namespace nilara
