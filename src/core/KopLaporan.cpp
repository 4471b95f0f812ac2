#include "core/KopLaporan.h"

namespace nilara {

TKopLaporan::TKopLaporan() {
    // After the scores: a new section comes after the ones older files have.
    OrderNumber = 3;
}

bool TKopLaporan::Empty() const {
    return Sekolah.empty() && MataPelajaran.empty() && Kelas.empty() && TanggalUjian.empty() &&
           Guru.empty();
}

void TKopLaporan::Reset() {
    Sekolah.clear();
    MataPelajaran.clear();
    Kelas.clear();
    TanggalUjian.clear();
    Guru.clear();
}

std::unique_ptr<TData> TKopLaporan::NewEmpty() const {
    return std::make_unique<TKopLaporan>();
}

void TKopLaporan::TakeFrom(TData& loaded) {
    auto& other = dynamic_cast<TKopLaporan&>(loaded);
    Sekolah = std::move(other.Sekolah);
    MataPelajaran = std::move(other.MataPelajaran);
    Kelas = std::move(other.Kelas);
    TanggalUjian = std::move(other.TanggalUjian);
    Guru = std::move(other.Guru);
    modified_ = false;
}

}  // namespace nilara
