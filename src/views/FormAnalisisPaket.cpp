/*
 * Shows a test given as several pakets in two grids, a summary per paket and the items per paket.
 * Both come from a FormStatistics that UpdateView recomputes with the statistics board's
 * thresholds. Until a result with tables exists, Tables() falls back to empty tables built once in
 * the constructor. That gives the grids, the report and TableOf something to index. FillGrid
 * derives the three labels from the result's pakets. BuildReport prints both grids, one after the
 * other, into the same preview.
 */
#include "views/FormAnalisisPaket.h"

#include <algorithm>

#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/StatisticsBoard.h"
#include "views/TableGrid.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

namespace {
// Indexes into the vector of tables, so the order must match the one BuildFormTables produces.
enum Table { kPaketsTable, kPaketItemsTable };
// The columns of the item table that the flag marks.
enum ItemCol { kItem, kPaket, kPosition, kP, kD, kChi2, kDelta, kFlag };
}  // namespace

TFAnalisisPaket::TFAnalisisPaket(const ViewContext& context, const StatisticsBoard& board)
    : ResultView(context), board_(board), empty_(BuildFormTables({})) {
    SetupTableGrid(SGPaket, empty_[kPaketsTable]);
    SetupTableGrid(SGButir, empty_[kPaketItemsTable]);
}

bool TFAnalisisPaket::HasPakets() const {
    return runner_.HasPakets();
}

const std::vector<ResultTable>& TFAnalisisPaket::Tables() const {
    return result_.Tables.empty() ? empty_ : result_.Tables;
}

void TFAnalisisPaket::UpdateView() {
    result_ = runner_.Forms(board_.Thresholds);
    FillGrid();
}

void TFAnalisisPaket::FillGrid() {
    FillTableGrid(SGPaket, Tables()[kPaketsTable], global_.DecimalSeparator);
    FillTableGrid(SGButir, Tables()[kPaketItemsTable], global_.DecimalSeparator);
    long long subjects = 0;
    // The subject count is the sum of each paket's N: pakets of 30 and 28 subjects give 58.
    for (const PaketFigures& paket : result_.Pakets) subjects += paket.Test.N;
    // An item counts once however many of its pakets differ.
    int differing = 0;
    // The item count is taken from the first paket and used as the index range for every paket; k
    // is a master item.
    const size_t items = result_.Pakets.empty() ? 0 : result_.Pakets.front().Items.size();
    for (size_t k = 0; k < items; ++k) {
        bool flagged = false;
        for (const PaketFigures& paket : result_.Pakets) flagged |= paket.Items[k].Flag;
        // With 3 pakets where item 5 is flagged on two and item 9 on one, differing ends at 2.
        differing += flagged;
    }
    LJumPaket = FormatInt(static_cast<long long>(result_.Pakets.size()));
    LjumSubyek = FormatInt(subjects);
    LButirBerbeda = FormatInt(differing);
}

void TFAnalisisPaket::BuildReport(bool clearFirst) {
    const std::vector<ResultTable>& tables = Tables();
    TCetakSG& builder = cetakSG_;
    builder.Memo = &preview_;
    builder.SetGrid(SGPaket);
    SetPrintWidths(builder, tables[kPaketsTable]);
    builder.Header = {"ANALISIS PER PAKET",
                      "==================",
                      "",
                      "Jumlah Paket= " + LJumPaket,
                      "Jumlah Subyek= " + LjumSubyek,
                      "Butir berbeda antarpaket= " + LButirBerbeda};
    // The first Build honours clearFirst; the second passes false, so the item table is appended
    // below the paket table.
    builder.Build(clearFirst);
    builder.SetGrid(SGButir);
    // Wide enough for the window's captions, which the printed copy repeats.
    const std::vector<int> widths = TablePrintWidths(tables[kPaketItemsTable]);
    // Each printed width is at least the header caption's length plus 2: a 10-character caption
    // gives 12 even when the table asks for 8.
    for (size_t c = 0; c < widths.size(); ++c)
        builder.SetWidth(
            static_cast<int>(c),
            std::max(widths[c], static_cast<int>(SGButir.Cell(static_cast<int>(c), 0).size()) + 2));
    builder.Header = {"", "BUTIR PER PAKET", "==============="};
    builder.Footer = tables[kPaketItemsTable].Notes;
    builder.Build(false);
}

std::vector<SummaryValue> TFAnalisisPaket::Summary() const {
    return {{"Jml Paket =", &LJumPaket},
            {"Jml Subyek =", &LjumSubyek},
            {"Butir berbeda =", &LButirBerbeda, true}};
}

std::vector<std::string> TFAnalisisPaket::Legend() const {
    return {msg::kPaketLegend};
}

const ResultTable* TFAnalisisPaket::TableOf(const TextGrid& grid) const {
    if (&grid == &SGPaket) return &Tables()[kPaketsTable];
    if (&grid == &SGButir) return &Tables()[kPaketItemsTable];
    return nullptr;
}

CellStyle TFAnalisisPaket::Style(const TextGrid& grid, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    if (&grid != &SGButir || result_.Pakets.empty()) return styles::Ordinary();
    // The item table lists every paket under each item, in the map's order.
    const size_t pakets = result_.Pakets.size();
    const size_t index = static_cast<size_t>(row - 1);
    // Rows run item by item, each item listing every paket. With 3 pakets, row 5 gives index 4, so
    // paket 4 % 3 = 1 and item 4 / 3 = 1.
    const PaketFigures& paket = result_.Pakets[index % pakets];
    // Rows past the last item keep the ordinary style.
    if (index / pakets >= paket.Items.size()) return styles::Ordinary();
    const bool flagged = paket.Items[index / pakets].Flag;
    switch (col) {
        case kP:
        case kChi2:
        case kDelta:
        case kFlag:
            // Only the kP, kChi2, kDelta and kFlag columns of a flagged item turn to the warning
            // style.
            return flagged ? styles::Warning() : styles::Ordinary();
        default:
            return styles::Ordinary();
    }
}

}  // namespace nilara
