// The forms (paket) of a test given as several: the map that brought every
// subject's answers back to the master order, and each subject's paket. The
// raw answers are kept in master order, so every analysis works on them as
// on one form; the pakets serve the figures per paket. A project without
// forms has none (and its file no section).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Data.h"
#include "core/FormMap.h"

namespace nilara {

class TPaketSoal : public TData {
  public:
    TPaketSoal();

    FormMap Peta;
    // Per subject, in the raw answers' order, the index of its paket in
    // Peta.Forms().
    std::vector<uint16_t> Subyek;

    bool Empty() const { return Peta.Empty(); }

    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;
};

}  // namespace nilara
