#include "core/DataPembeda.h"

#include <vector>

#include "core/DataSkor.h"
#include "core/Groups.h"
#include "core/Messages.h"

namespace nilara {

void TDataPembeda::Calculate(TDataSkor& scores) {
    const int subjects = scores.Count();
    JumKel = GroupSize(subjects);
    if (JumKel == 0) throw CalculationError(msg::kDayaPembedaKelompokNol);
    BringIntoScoreOrder(scores);

    const int items = std::max(scores.JumButir, 0);
    const int n = JumKel;
    std::vector<long long> upper(items, 0), lower(items, 0);
    const auto& rows = scores.List().Entries();
    auto count = [&](int position, std::vector<long long>& into) {
        PrefetchRowsAhead(rows, position);
        const std::string& marks = rows[position]->SkorButir;
        long long* counts = into.data();
        if (marks.size() >= static_cast<size_t>(items)) {
            const char* m = marks.data();
            for (int k = 0; k < items; ++k) counts[k] += m[k] == '1';
        } else {
            for (int k = 0; k < items; ++k) counts[k] += IsRight(marks, k);
        }
    };
    for (int p = 0; p < n; ++p) count(p, upper);
    for (int p = subjects - n; p < subjects; ++p) count(p, lower);

    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TItemPembeda>();
        row->NoButir = k + 1;
        row->KelAtas = static_cast<double>(upper[k]);
        row->KelBawah = static_cast<double>(lower[k]);
        const long double difference =
            static_cast<long double>(row->KelAtas) - static_cast<long double>(row->KelBawah);
        row->Beda = static_cast<double>(difference);
        row->IndeksDP = static_cast<double>(difference / n * 100.0L);
        items_.Add(std::move(row));
    }
    NeedsRecalc = false;
}

}  // namespace nilara
