#include "views/FormStatistikTes.h"

#include "core/NumberText.h"
#include "core/StatisticsTables.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"
#include "views/TableGrid.h"

namespace nilara {

TFReliabilitasLengkap::TFReliabilitasLengkap(const ViewContext& context, StatisticsBoard& board)
    : StatisticsView(context, board, kTestTable) {
    SetupTableGrid(SG, BuildStatisticsTables({})[table_]);
}

void TFReliabilitasLengkap::FillGrid() {
    const StatisticsResult& result = board_.Result();
    const TestSummary& t = result.Test;
    FillTableGrid(SG, result.Tables[table_], global_.DecimalSeparator);
    LjumSubyek = FormatInt(t.N);
    LButirSoal = FormatInt(t.K);
    LKr20 = Value(t.Kr20, 3);
}

std::vector<SummaryValue> TFReliabilitasLengkap::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek}, {"Butir Soal =", &LButirSoal}, {"KR-20 =", &LKr20, true}};
}

std::vector<std::string> TFReliabilitasLengkap::ReportHeader() const {
    return {"RELIABILITAS LENGKAP", "====================", "", "Jumlah Subyek= " + LjumSubyek,
            "Butir Soal= " + LButirSoal};
}

CellStyle TFReliabilitasLengkap::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    if (col == 1) return styles::Label(global_);
    // KR-20 and its interval stand out.
    if (row == 10 || row == 11) return styles::Emphasised(global_.HighlightColor, true);
    return styles::Ordinary();
}

}  // namespace nilara
