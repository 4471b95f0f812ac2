#include "core/PaketSoal.h"

namespace nilara {

TPaketSoal::TPaketSoal() {
    // After the option texts: a new section comes after the older ones.
    OrderNumber = 6;
}

void TPaketSoal::Reset() {
    Peta = FormMap();
    Subyek.clear();
}

std::unique_ptr<TData> TPaketSoal::NewEmpty() const {
    return std::make_unique<TPaketSoal>();
}

void TPaketSoal::TakeFrom(TData& loaded) {
    auto& other = dynamic_cast<TPaketSoal&>(loaded);
    Peta = std::move(other.Peta);
    Subyek = std::move(other.Subyek);
}

}  // namespace nilara
