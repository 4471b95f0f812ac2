#include "views/FormStatistikPilihan.h"

#include "core/DataMentah.h"
#include "core/NumberText.h"
#include "core/StatisticsTables.h"
#include "core/TeksPilihan.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"
#include "views/TableGrid.h"
#include "views/ViewMessages.h"

namespace nilara {

namespace {
enum Col { kItem, kOption, kN, kP, kUpper, kMiddle, kLower, kMean, kPbis, kWorks, kFlags, kCols };
}  // namespace

TFStatistikPilihan::TFStatistikPilihan(const ViewContext& context, StatisticsBoard& board,
                                       const TTeksPilihan& texts)
    : StatisticsView(context, board, kOptionTable), texts_(texts) {
    SetupTableGrid(SG, BuildStatisticsTables({})[table_]);
}

void TFStatistikPilihan::FillGrid() {
    const StatisticsResult& result = board_.Result();
    FillTableGrid(SG, result.Tables[table_], global_.DecimalSeparator);
    // An imported test's option texts beside the letters.
    std::vector<std::string> texts;
    for (const OptionStatistics& option : result.Options)
        texts.emplace_back(texts_.Text(option.Item, option.Option));
    AppendTextColumn(SG, msg::kOptionTextCaption, 200, texts);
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
    // The flags and an imported test's option texts read from the left.
    CellStyle style = col == kFlags || col >= kCols ? styles::Text() : styles::Ordinary();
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
