/*
 * Shows the score distribution from the shared StatisticsBoard's result, using the table index
 * kDistributionTable that StatisticsView keeps in table_. FillGrid fills the grid and formats N,
 * mean and SD, which ReportHeader repeats in the printed header.
 */
#include "views/FormDistribusiSkor.h"

#include "core/NumberText.h"
#include "core/StatisticsTables.h"
#include "views/StatisticsBoard.h"
#include "views/TableGrid.h"

namespace nilara {

TFDistribusiSkor::TFDistribusiSkor(const ViewContext& context, StatisticsBoard& board)
    : StatisticsView(context, board, kDistributionTable) {
    // Captions come from statistics tables built from no data.
    SetupTableGrid(SG, BuildStatisticsTables({})[table_]);
}

void TFDistribusiSkor::FillGrid() {
    const StatisticsResult& result = board_.Result();
    FillTableGrid(SG, result.Tables[table_], global_.DecimalSeparator);
    LjumSubyek = FormatInt(result.Test.N);
    LRata2 = Value(result.Test.Mean, 2);
    LSD = Value(result.Test.Sd, 2);
}

std::vector<SummaryValue> TFDistribusiSkor::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek}, {"Rata2 =", &LRata2}, {"SD =", &LSD}};
}

std::vector<std::string> TFDistribusiSkor::ReportHeader() const {
    return {"DISTRIBUSI SKOR",  "===============",     "", "Jumlah Subyek= " + LjumSubyek,
            "Rata2= " + LRata2, "Simpang Baku= " + LSD};
}

CellStyle TFDistribusiSkor::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    return styles::Ordinary();
}

}  // namespace nilara
