#include "views/FormStatistikButir.h"

#include <algorithm>
#include <iterator>

#include "core/DataMentah.h"
#include "core/NumberText.h"
#include "core/StatisticsTables.h"
#include "views/ItemRuleCommands.h"
#include "views/ItemRuleMessages.h"
#include "views/StatisticsBoard.h"
#include "views/StatisticsMessages.h"
#include "views/TableGrid.h"
#include "views/UserPrompts.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

namespace {
enum Col { kItem, kKey, kP, kD, kPbis, kRest, kBis, kAlpha, kBlank, kFlags, kCols };
constexpr int kFlagsWidth = 330;

std::string Letter(char c) {
    return c ? std::string(1, UpperAscii(c)) : std::string(msg::kNoValue);
}

// "A/C" for an item right for A or C, as its rule is written.
std::string KeysText(const std::string& keys) {
    std::string text;
    for (const char c : keys) {
        if (!text.empty()) text.push_back('/');
        text.push_back(UpperAscii(c));
    }
    return text;
}
}  // namespace

TFStatistikButir::TFStatistikButir(const ViewContext& context, StatisticsBoard& board,
                                   ItemRuleCommands& ruleCommands)
    : StatisticsView(context, board, kItemTable), ruleCommands_(ruleCommands) {
    SetupTableGrid(SG, BuildStatisticsTables({})[table_]);
}

void TFStatistikButir::FillGrid() {
    const StatisticsResult& result = board_.Result();
    GridUpdate update(SG);
    FillTableGrid(SG, result.Tables[table_], global_.DecimalSeparator);
    int wrongKeys = 0;
    size_t longestFlags = 0;
    for (size_t i = 0; i < result.Items.size(); ++i) {
        const ItemStatistics& item = result.Items[i];
        // The table's key is the first; an item right for several shows them all.
        if (item.Keys.size() > 1) SG.SetCell(kKey, static_cast<int>(i) + 1, KeysText(item.Keys));
        wrongKeys += item.Flags.Has(StatFlag::WrongKey);
        longestFlags = std::max(longestFlags, SG.Cell(kFlags, static_cast<int>(i) + 1).size());
    }
    // An item with many flags keeps its whole list on one line (about 7
    // pixels a character in the grid's font).
    SG.SetColWidth(kFlags, std::max(kFlagsWidth, static_cast<int>(longestFlags) * 7 + 12));
    LjumSubyek = FormatInt(result.Test.N);
    LButirSoal = FormatInt(result.Test.K);
    LKunciSalah = FormatInt(wrongKeys);
}

void TFStatistikButir::CellSelected(const TextGrid& grid, int, int row) {
    if (&grid == &SG) selectedRow_ = row;  // 0: none
}

void TFStatistikButir::GantiKunci() {
    const StatisticsResult& result = board_.Result();
    const std::vector<ItemStatistics>& items = result.Items;
    // The row the user chose, flagged or not; else the first flagged item.
    const ItemStatistics* chosen = nullptr;
    if (selectedRow_ >= 1 && selectedRow_ <= static_cast<int>(items.size()))
        chosen = &items[selectedRow_ - 1];
    for (size_t i = 0; !chosen && i < items.size(); ++i)
        if (items[i].Flags.Has(StatFlag::WrongKey) && items[i].SuggestedKey) chosen = &items[i];
    if (!chosen) {
        prompts_.ShowMessage(msg::kTidakAdaKunciSalah);
        return;
    }
    const int item = chosen->Item;
    const char suggested = chosen->Flags.Has(StatFlag::WrongKey) ? chosen->SuggestedKey : 0;
    const std::string number = FormatInt(item), now = Letter(chosen->Key);

    KeyLetterQuestion question;
    question.Text = suggested
                        ? FormatMessage(msg::kPilihKunciSaran, {number, now, Letter(suggested)})
                        : FormatMessage(msg::kPilihKunci, {number, now});
    for (const OptionStatistics& option : result.Options)
        if (option.Item == item && option.Option != '*') question.Letters.push_back(option.Option);
    question.Proposed = suggested ? suggested : chosen->Key;
    const std::optional<char> letter = prompts_.AskKeyLetter(question);
    if (!letter || *letter == chosen->Key) return;

    const std::string next = Letter(*letter);
    const std::string confirm =
        suggested
            ? FormatMessage(msg::kYakinGantiKunci, {number, now, Letter(suggested), number, next})
            : FormatMessage(msg::kYakinGantiKunciPilihan, {number, now, number, next});
    if (!prompts_.Confirm(confirm)) return;
    runner_.ChangeKey(item, *letter);
    if (KeyChanged) KeyChanged();
    UpdateView();
    prompts_.RefreshMenu();
}

int TFStatistikButir::ChosenItem() {
    const std::vector<ItemStatistics>& items = board_.Result().Items;
    if (selectedRow_ >= 1 && selectedRow_ <= static_cast<int>(items.size()))
        return items[selectedRow_ - 1].Item;
    prompts_.ShowMessage(msg::kPilihButirDulu);
    return 0;
}

void TFStatistikButir::AnulirSoal() {
    if (const int item = ChosenItem()) ruleCommands_.AnulirSoal(item, [this] { UpdateView(); });
}

void TFStatistikButir::KunciGanda() {
    if (const int item = ChosenItem()) ruleCommands_.KunciGanda(item, [this] { UpdateView(); });
}

void TFStatistikButir::RiwayatPerubahan() {
    ruleCommands_.RiwayatPerubahan([this] { UpdateView(); });
}

namespace {
// The links beside "Ganti Kunci...", in order.
struct RuleLink {
    const char* text;
    void (TFStatistikButir::*command)();
};
constexpr RuleLink kRuleLinks[] = {{msg::kAnulirSoal, &TFStatistikButir::AnulirSoal},
                                   {msg::kKunciGanda, &TFStatistikButir::KunciGanda},
                                   {msg::kRiwayatPerubahan, &TFStatistikButir::RiwayatPerubahan}};
}  // namespace

std::vector<std::string> TFStatistikButir::MoreLinks() const {
    std::vector<std::string> texts;
    for (const RuleLink& link : kRuleLinks) texts.emplace_back(link.text);
    return texts;
}

void TFStatistikButir::MoreLinkClicked(size_t index) {
    if (index < std::size(kRuleLinks)) (this->*kRuleLinks[index].command)();
}

std::vector<SummaryValue> TFStatistikButir::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Butir Soal =", &LButirSoal},
            {"Kunci mungkin salah =", &LKunciSalah, true}};
}

ExtraButtonSpec TFStatistikButir::ExtraButton() const {
    return {msg::kGantiKunci, 15, true};
}

std::vector<std::string> TFStatistikButir::ReportHeader() const {
    return {"STATISTIK BUTIR",
            "===============",
            "",
            "Jumlah Subyek= " + LjumSubyek,
            "Butir Soal= " + LButirSoal,
            "Kunci mungkin salah= " + LKunciSalah};
}

CellStyle TFStatistikButir::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    const std::vector<ItemStatistics>& items = board_.Result().Items;
    if (row > static_cast<int>(items.size())) return styles::Ordinary();
    const StatFlagSet& flags = items[row - 1].Flags;
    const CellStyle warning = styles::Warning();
    switch (col) {
        case kKey:
            if (flags.Has(StatFlag::WrongKey)) return styles::WrongKey();
            return flags.Has(StatFlag::KeyBeyondOptions) ? warning : styles::Ordinary();
        case kP:
            return flags.Has(StatFlag::Hard) || flags.Has(StatFlag::Easy) ? warning
                                                                          : styles::Ordinary();
        case kD:
            return flags.Has(StatFlag::LowD) ? warning : styles::Ordinary();
        case kRest:
            return flags.Has(StatFlag::NegativeR) ? warning : styles::Ordinary();
        case kBlank:
            return flags.Has(StatFlag::Blanks) ? warning : styles::Ordinary();
        case kFlags: {
            CellStyle text = styles::Text();
            if (flags.Has(StatFlag::WrongKey))
                text = styles::Tinted(text, styles::WrongKey());
            else if (!flags.Empty())
                text.background = colors::kYellow;
            return text;
        }
        default:
            return styles::Ordinary();
    }
}

}  // namespace nilara
