// The kisi-kisi of a test: each item's kompetensi dasar (KD) or indikator,
// by code and name, and the KKM (the passing percentage) the sub-scores are
// judged against. An item belongs to at most one KD; an item the map does
// not name is "tanpa KD". A project without a map and with the default KKM
// is saved as before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"

namespace nilara {

inline constexpr double kDefaultKkm = 75;

// One row of the map: an item (1-based) and its KD.
struct KdItem {
    int Butir = 0;
    std::string Kode;
    std::string Nama;
};

// A KD with its items (ascending), in the order the map first names it.
struct KdGroup {
    std::string Kode;
    std::string Nama;
    std::vector<int> Butir;
};

class TPetaKd : public TData {
  public:
    TPetaKd();

    std::vector<KdItem> Baris;  // in the map's order
    double Kkm = kDefaultKkm;

    // No map and the default KKM: the project has none (and its file no
    // section).
    bool Empty() const { return Baris.empty() && Kkm == kDefaultKkm; }

    // The unsaved-changes mark: set when the user changed the map or the
    // KKM, cleared once it is safely saved. A map read from a file starts
    // without it.
    bool IsModified() const { return modified_; }
    void MarkChanged() { modified_ = true; }
    void Saved() override { modified_ = false; }

    // Empties the map and sets the default KKM; the unsaved-changes mark
    // stays.
    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;

  private:
    bool modified_ = false;
};

// The map's rows from a table's records, the first of them the column
// captions (butir|item, kd, nama|name, in any order; nama may be left out).
// Empty records are skipped. Throws InputError naming the record (1-based,
// the captions being 1) of an item that is no item of a test of `items`
// items, an item named twice, an empty KD code, or a KD given two names.
std::vector<KdItem> KdItemsFromRecords(const std::vector<std::vector<std::string>>& records,
                                       int items);

// The KDs of a map, each with its items.
std::vector<KdGroup> GroupByKd(const std::vector<KdItem>& rows);

// A KKM as typed ("70", "72.5"); throws InputError unless it is a number
// from 0 to 100.
double ParseKkm(std::string_view text);

// A KKM as the teacher types it in a window, with a decimal comma or point
// ("72,5"); throws InputError naming the text as typed.
double ParseTypedKkm(std::string_view text);

}  // namespace nilara
