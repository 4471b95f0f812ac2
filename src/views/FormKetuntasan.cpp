#include "views/FormKetuntasan.h"

#include <algorithm>
#include <numeric>

#include "core/DataMentah.h"
#include "core/KdScores.h"
#include "core/NumberText.h"
#include "report/CetakSG.h"
#include "views/KdBoard.h"
#include "views/TableGrid.h"

namespace nilara {

namespace {

// The grid's column of the table's column `key` (every column before the
// per-KD percents is shown), or -1.
int GridColumnOf(const ResultTable& table, std::string_view key) {
    int grid = 0;
    for (const TableColumn& column : table.Columns) {
        if (column.Key == key) return column.InGrid ? grid : -1;
        grid += column.InGrid;
    }
    return -1;
}

}  // namespace

TFKetuntasanSiswa::TFKetuntasanSiswa(const ViewContext& context, KdBoard& board)
    : ResultView(context), board_(board) {
    SetupTableGrid(SG, KdResult{}.Tables()[kKetuntasanTable]);
}

void TFKetuntasanSiswa::UpdateView() {
    board_.Refresh();
    FillGrid();
}

void TFKetuntasanSiswa::FillGrid() {
    if (!board_.Result()) return;
    result_ = board_.Shared();
    const KdResult* result = result_.get();
    const size_t n = result->Subjects(), kds = result->Kd.size();
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0u);
    const auto nilai = [&](size_t s) { return result->Nilai(s).value_or(-1.0); };
    const auto notReached = [&](size_t s) { return result->Remedial(s).size(); };
    switch (static_cast<KetuntasanOrder>(sortChoice_)) {
        case KetuntasanOrder::Data:
            break;
        case KetuntasanOrder::Nama:
            std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
                const std::string_view x = result->Name(a), y = result->Name(b);
                return std::lexicographical_compare(
                    x.begin(), x.end(), y.begin(), y.end(),
                    [](char p, char q) { return UpperAscii(p) < UpperAscii(q); });
            });
            break;
        case KetuntasanOrder::Nilai:
            std::stable_sort(order_.begin(), order_.end(),
                             [&](uint32_t a, uint32_t b) { return nilai(a) > nilai(b); });
            break;
        case KetuntasanOrder::BelumTuntas: {
            std::vector<size_t> count(n);
            for (size_t s = 0; s < n; ++s) count[s] = notReached(s);
            std::stable_sort(order_.begin(), order_.end(),
                             [&](uint32_t a, uint32_t b) { return count[a] > count[b]; });
            break;
        }
    }
    const ResultTable& source = board_.Tables()[kKetuntasanTable];
    shown_ = source;
    shown_.RowSource = [rows = source.RowSource, order = order_, keep = result_](
                           size_t row, std::vector<CellValue>& cells) { rows(order[row], cells); };
    FillTableGrid(SG, shown_, global_.DecimalSeparator);
    nilaiCol_ = GridColumnOf(shown_, "nilai");
    tuntasCol_ = GridColumnOf(shown_, "tuntas");
    firstKdCol_ = kds ? GridColumnOf(shown_, "percent_" + result->Kd.front().Kode) : -1;

    std::string kkm = FormatShortest(result->Kkm);
    std::replace(kkm.begin(), kkm.end(), '.', global_.DecimalSeparator);
    LKkm = kkm;
    LJumSubyek = FormatInt(static_cast<long long>(n));
    long long tuntas = 0;
    for (size_t s = 0; s < n; ++s) tuntas += result->Tuntas(s).value_or(false);
    LJumTuntas = FormatInt(tuntas);
}

std::vector<SummaryValue> TFKetuntasanSiswa::Summary() const {
    return {{"KKM =", &LKkm}, {"Jml Subyek=", &LJumSubyek}, {"Tuntas =", &LJumTuntas}};
}

std::vector<std::string> TFKetuntasanSiswa::SortChoices() const {
    return {"Urutan data", "Nama", "Nilai (tinggi ke rendah)", "KD belum tuntas (terbanyak)"};
}

void TFKetuntasanSiswa::SortChosen(int choice) {
    sortChoice_ = choice;
    FillGrid();
}

const ResultTable* TFKetuntasanSiswa::TableOf(const TextGrid&) const {
    return result_ ? &shown_ : nullptr;
}

void TFKetuntasanSiswa::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    if (result_) SetPrintWidths(builder, shown_, &SG);
    builder.Header = {"KETUNTASAN SISWA",
                      "================",
                      "",
                      "KKM= " + LKkm,
                      "Jumlah Subyek= " + LJumSubyek,
                      "Tuntas= " + LJumTuntas};
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

CellStyle TFKetuntasanSiswa::Style(const TextGrid&, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    if (col == 1) return styles::Label(global_);
    const KdResult* result = result_.get();
    if (!result || row > static_cast<int>(order_.size())) return styles::Ordinary();
    const size_t s = SubjectOfRow(row);
    const size_t kds = result->Kd.size();
    bool below = false;
    if (col == nilaiCol_ || col == tuntasCol_)
        below = result->Tuntas(s) == false;
    else if (firstKdCol_ >= 0 && col >= firstKdCol_ && col < firstKdCol_ + static_cast<int>(kds))
        below = result->Mastered(s, static_cast<size_t>(col - firstKdCol_)) == false;
    else if (col > 1)
        return styles::Text();
    return below ? styles::NotReached() : styles::Ordinary();
}

}  // namespace nilara
