#include "core/DataKesukaran.h"

#include <vector>

#include "core/DataSkor.h"
#include "core/Messages.h"

namespace nilara {

const char* DifficultyBand(double p) {
    if (p >= 0 && p <= 15) return msg::kSangatSukar;
    if (p > 15 && p <= 30) return msg::kSukar;
    if (p > 30 && p <= 70) return msg::kSedang;
    if (p > 70 && p <= 85) return msg::kMudah;
    return msg::kSangatMudah;
}

void TDataKesukaran::Calculate(const TDataSkor& scores) {
    Changed();
    const int items = std::max(scores.JumButir, 0);
    const std::vector<long long> right = RightAnswersPerItem(scores, 0, scores.Count());
    const long long subjects = scores.Count();
    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TItemKesukaran>();
        row->NoButir = k + 1;
        row->JmlBetul = static_cast<int>(right[k]);
        items_.Add(std::move(row));
    }
    for (int k = 0; k < items; ++k) {
        TItemKesukaran& row = Items(k);
        if (subjects == 0) throw CalculationError(msg::kInvalidFloatOp);  // 0 / 0
        row.TktKesukaran = static_cast<double>(static_cast<long double>(row.JmlBetul) /
                                               static_cast<long double>(subjects) * 100.0L);
        row.Tafsiran = scores.Counting.Voided(static_cast<size_t>(k))
                           ? msg::kDianulir
                           : DifficultyBand(row.TktKesukaran);
    }
    NeedsRecalc = false;
}

}  // namespace nilara
