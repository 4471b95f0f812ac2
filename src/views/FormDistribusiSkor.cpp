#include "views/FormDistribusiSkor.h"

#include "core/NumberText.h"
#include "views/StatisticsBoard.h"

namespace nilara {

TFDistribusiSkor::TFDistribusiSkor(const ViewContext& context, StatisticsBoard& board)
    : StatisticsView(context, board) {
    SetupGrid(SG, 8, 2,
              {"Skor", "Frekuensi", "Persen", "Persen Kum.", "Peringkat Persentil", "Skor z",
               "Skor T", "Stanin"},
              {60, 80, 70, 90, 140, 70, 70, 60}, 64);
}

void TFDistribusiSkor::FillGrid() {
    const StatisticsResult& result = board_.Result();
    GridUpdate update(SG);
    ClearGridCells(SG);
    SG.SetRowCount(std::max<int>(static_cast<int>(result.Distribution.size()), 1) + 1);
    int r = 1;
    for (const DistributionRow& row : result.Distribution) {
        const std::string cells[] = {Value(row.Score, 0),
                                     FormatInt(row.N),
                                     Value(row.Percent, 2),
                                     Value(row.CumPercent, 2),
                                     Value(row.PercentileRank, 2),
                                     Value(row.Z, 3),
                                     Value(row.T, 2),
                                     FormatInt(row.Stanine)};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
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
