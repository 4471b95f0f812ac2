#include "views/FormPerubahanSkor.h"

#include <string>
#include <variant>

#include "core/NumberText.h"
#include "core/ScoreChange.h"
#include "report/CetakSG.h"
#include "views/ItemRuleMessages.h"
#include "views/TableGrid.h"

namespace nilara {

TFPerubahanSkor::TFPerubahanSkor(const ViewContext& context)
    : ResultView(context), table_(ScoreChangeTable({}, {})) {
    SetupTableGrid(SG, table_);
}

void TFPerubahanSkor::Show(ResultTable table) {
    table_ = std::move(table);
    FillGrid();
}

void TFPerubahanSkor::FillGrid() {
    FillTableGrid(SG, table_, global_.DecimalSeparator);
    const int difference = table_.ColumnIndex("Selisih");
    changed_.assign(table_.RowCount(), false);
    long long moved = 0;
    std::vector<CellValue> buffer;
    for (size_t r = 0; r < table_.RowCount(); ++r) {
        const auto* value = std::get_if<double>(&table_.Row(r, buffer)[difference]);
        changed_[r] = value && *value != 0;
        moved += changed_[r];
    }
    LPerubahan = table_.Title;
    LjumSubyek = FormatInt(static_cast<long long>(table_.RowCount()));
    LSkorBerubah = FormatInt(moved);
}

void TFPerubahanSkor::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    SetPrintWidths(builder, table_);
    builder.Header = {"PERUBAHAN SKOR",
                      "==============",
                      "",
                      LPerubahan,
                      "Jumlah Subyek= " + LjumSubyek,
                      "Skor berubah= " + LSkorBerubah};
    builder.Footer.clear();
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

std::string TFPerubahanSkor::Caption() const {
    return msg::kPerubahanSkor;
}

std::string TFPerubahanSkor::Title() const {
    return msg::kPerubahanSkor;
}

std::vector<SummaryValue> TFPerubahanSkor::Summary() const {
    return {{"Perubahan:", &LPerubahan, true},
            {"Jml Subyek=", &LjumSubyek},
            {"Skor berubah =", &LSkorBerubah, true}};
}

const ResultTable* TFPerubahanSkor::TableOf(const TextGrid& grid) const {
    return &grid == &SG ? &table_ : nullptr;
}

CellStyle TFPerubahanSkor::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    // A subject whose total moved stands out.
    const size_t r = static_cast<size_t>(row - 1);
    return r < changed_.size() && changed_[r] ? styles::Warning() : styles::Ordinary();
}

}  // namespace nilara
