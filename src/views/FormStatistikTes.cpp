#include "views/FormStatistikTes.h"

#include "core/NumberText.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"

namespace nilara {

TFReliabilitasLengkap::TFReliabilitasLengkap(const ViewContext& context, StatisticsBoard& board)
    : StatisticsView(context, board) {
    SetupGrid(SG, 3, 2, {"No", "Ukuran", "Nilai"}, {40, 330, 120}, 64);
}

void TFReliabilitasLengkap::FillGrid() {
    const TestSummary& t = board_.Result().Test;
    const std::optional<double> n = static_cast<double>(t.N), k = static_cast<double>(t.K);
    std::string interval = msg::kNoValue;
    if (t.Kr20Lower && t.Kr20Upper)
        interval = Value(t.Kr20Lower, 3) + " s.d. " + Value(t.Kr20Upper, 3);
    const std::pair<const char*, std::string> rows[] = {
        {"Jumlah subyek (N)", Value(n, 0)},
        {"Jumlah butir soal (k)", Value(k, 0)},
        {"Rata-rata skor", Value(t.Mean, 3)},
        {"Simpang baku (SD)", Value(t.Sd, 3)},
        {"Skor terendah", Value(t.Min, 0)},
        {"Skor tertinggi", Value(t.Max, 0)},
        {"Median", Value(t.Median, 1)},
        {"Kemencengan (skewness)", Value(t.Skewness, 3)},
        {"Keruncingan (kurtosis lebih)", Value(t.Kurtosis, 3)},
        {"Reliabilitas KR-20 (alfa)", Value(t.Kr20, 3)},
        {"Selang kepercayaan 95% KR-20 (Feldt)", interval},
        {"Reliabilitas KR-21", Value(t.Kr21, 3)},
        {"Galat baku pengukuran (SEM)", Value(t.Sem, 3)},
        {"Reliabilitas belah dua (ganjil-genap)", Value(t.SplitHalf, 3)},
    };
    GridUpdate update(SG);
    SG.SetRowCount(static_cast<int>(std::size(rows)) + 1);
    int r = 1;
    for (const auto& [caption, value] : rows) {
        SG.SetCells(r, 0, {FormatInt(r), caption, value});
        ++r;
    }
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
