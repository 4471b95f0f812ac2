#include "views/FormStatistikPilihan.h"

#include "core/DataMentah.h"
#include "core/NumberText.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"

namespace nilara {

namespace {
enum Col { kItem, kOption, kN, kP, kUpper, kMiddle, kLower, kMean, kPbis, kWorks, kFlags, kCols };
}  // namespace

TFStatistikPilihan::TFStatistikPilihan(const ViewContext& context, StatisticsBoard& board)
    : StatisticsView(context, board) {
    SetupGrid(SG, kCols, 2,
              {"No Butir", "Pilihan", "n", "p", "Kel. Atas", "Kel. Tengah", "Kel. Bawah",
               "Rata2 Skor", "r pbis", "Berfungsi", "Tanda"},
              {60, 80, 60, 60, 70, 80, 75, 80, 60, 70, 200}, 64);
}

void TFStatistikPilihan::FillGrid() {
    const StatisticsResult& result = board_.Result();
    GridUpdate update(SG);
    ClearGridCells(SG);
    SG.SetRowCount(std::max<int>(static_cast<int>(result.Options.size()), 1) + 1);
    int r = 1;
    for (const OptionStatistics& option : result.Options) {
        std::string letter(1, option.Option == '*' ? '*' : UpperAscii(option.Option));
        if (option.IsKey) letter += " (kunci)";
        std::string works;
        if (option.Functioning) works = *option.Functioning ? "ya" : "tidak";
        const std::string cells[] = {FormatInt(option.Item),  letter,
                                     FormatInt(option.N),     Value(option.P, 3),
                                     Value(option.PUpper, 3), Value(option.PMiddle, 3),
                                     Value(option.PLower, 3), Value(option.MeanScore, 2),
                                     Value(option.RPbis, 3),  works,
                                     FlagText(option.Flags)};
        SG.SetCells(r++, 0, {std::begin(cells), std::end(cells)});
    }
    LjumSubyek = FormatInt(result.Test.N);
    LButirSoal = FormatInt(result.Test.K);
    LJumKel = FormatInt(result.GroupSize);
}

std::vector<SummaryValue> TFStatistikPilihan::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Butir Soal =", &LButirSoal},
            {"Klp atas/bawah (n) =", &LJumKel}};
}

std::vector<std::string> TFStatistikPilihan::Legend() const {
    return {
        "Hijau: kunci jawaban   Merah: pengecoh yang tampak seperti kunci (kunci mungkin "
        "salah)   Kuning: pengecoh tidak berfungsi"};
}

std::vector<std::string> TFStatistikPilihan::ReportHeader() const {
    return {"STATISTIK PILIHAN JAWABAN",
            "=========================",
            "",
            "Jumlah Subyek= " + LjumSubyek,
            "Butir Soal= " + LButirSoal,
            "Klp atas/bawah(n)= " + LJumKel};
}

CellStyle TFStatistikPilihan::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    const StatisticsResult& result = board_.Result();
    if (row > static_cast<int>(result.Options.size())) return styles::Ordinary();
    const OptionStatistics& option = result.Options[row - 1];
    const ItemStatistics* item = nullptr;
    if (option.Item >= 1 && option.Item <= static_cast<int>(result.Items.size()))
        item = &result.Items[option.Item - 1];
    CellStyle style = col == kFlags ? styles::Text() : styles::Ordinary();
    if (option.IsKey) {
        style.background = colors::kMoneyGreen;
        style.bold = true;
    } else if (item && item->Flags.Has(StatFlag::WrongKey) && item->SuggestedKey == option.Option) {
        style = styles::Tinted(style, styles::WrongKey());
    } else if (option.Flags.Has(StatFlag::Nonfunctioning)) {
        style.background = colors::kYellow;
    }
    return style;
}

}  // namespace nilara
