#include "core/DataPembeda.h"

#include <vector>

#include "core/DataSkor.h"
#include "core/Groups.h"
#include "core/Messages.h"

namespace nilara {

void TDataPembeda::Calculate(TDataSkor& scores) {
    Changed();
    const int subjects = scores.Count();
    JumKel = GroupSize(subjects);
    if (JumKel == 0) throw CalculationError(msg::kDayaPembedaKelompokNol);
    BringIntoScoreOrder(scores);

    const int items = std::max(scores.JumButir, 0);
    const int n = JumKel;
    const std::vector<long long> upper = RightAnswersPerItem(scores, 0, n);
    const std::vector<long long> lower = RightAnswersPerItem(scores, subjects - n, subjects);

    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TItemPembeda>();
        row->NoButir = k + 1;
        row->KelAtas = static_cast<double>(upper[k]);
        row->KelBawah = static_cast<double>(lower[k]);
        const long double difference =
            static_cast<long double>(row->KelAtas) - static_cast<long double>(row->KelBawah);
        row->Beda = static_cast<double>(difference);
        row->IndeksDP = static_cast<double>(difference / n * 100.0L);
        row->Dianulir = scores.Counting.Voided(static_cast<size_t>(k));
        items_.Add(std::move(row));
    }
    NeedsRecalc = false;
}

}  // namespace nilara
