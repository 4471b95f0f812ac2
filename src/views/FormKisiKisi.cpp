#include "views/FormKisiKisi.h"

#include <algorithm>

#include "core/DataMentah.h"
#include "core/Global.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/PetaKd.h"
#include "import/KdMapFile.h"

namespace nilara {

namespace {

void FillRows(std::vector<TFKisiKisi::Row>& rows, int items, const std::vector<KdItem>& map) {
    rows.assign(static_cast<size_t>(std::max(items, 0)), {});
    for (const KdItem& item : map)
        if (item.Butir >= 1 && item.Butir <= items)
            rows[static_cast<size_t>(item.Butir - 1)] = {item.Kode, item.Nama};
}

bool SameMap(const std::vector<KdItem>& a, const std::vector<KdItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const KdItem& x, const KdItem& y) {
        return x.Butir == y.Butir && x.Kode == y.Kode && x.Nama == y.Nama;
    });
}

}  // namespace

void TFKisiKisi::Showing() {
    FillRows(Rows, raw_.JumButir, map_.Baris);
    EKkm = FormatShortest(map_.Kkm);
    std::replace(EKkm.begin(), EKkm.end(), '.', global_.DecimalSeparator);
}

void TFKisiKisi::BacaCsv(const std::string& path) {
    FillRows(Rows, raw_.JumButir, ReadKdMapFile(path, raw_.JumButir));
}

void TFKisiKisi::Ok() {
    // The rows as the records of a map file: an empty row stays in its
    // place, so that a message counts rows as the grid shows them.
    std::vector<std::vector<std::string>> records{{"butir", "kd", "nama"}};
    for (size_t i = 0; i < Rows.size(); ++i) {
        const bool empty = Rows[i].Kd.empty() && Rows[i].Nama.empty();
        records.push_back({empty ? std::string() : FormatInt(static_cast<long long>(i + 1)),
                           Rows[i].Kd, Rows[i].Nama});
    }
    std::vector<KdItem> map = KdItemsFromRecords(records, raw_.JumButir);
    const double kkm = ParseTypedKkm(EKkm);
    if (SameMap(map, map_.Baris) && kkm == map_.Kkm) return;
    map_.Baris = std::move(map);
    map_.Kkm = kkm;
    map_.MarkChanged();
}

}  // namespace nilara
