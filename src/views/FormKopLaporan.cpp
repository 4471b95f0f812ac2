#include "views/FormKopLaporan.h"

#include "core/KopLaporan.h"
#include "core/Utf8Text.h"

namespace nilara {

namespace {

// Each field of the dialog and the heading's value it edits.
struct Binding {
    std::string TFKopLaporan::*field;
    std::string TKopLaporan::*value;
};

constexpr Binding kBindings[] = {
    {&TFKopLaporan::ESekolah, &TKopLaporan::Sekolah},
    {&TFKopLaporan::EMataPelajaran, &TKopLaporan::MataPelajaran},
    {&TFKopLaporan::EKelas, &TKopLaporan::Kelas},
    {&TFKopLaporan::ETanggalUjian, &TKopLaporan::TanggalUjian},
    {&TFKopLaporan::EGuru, &TKopLaporan::Guru},
};

}  // namespace

const std::vector<TFKopLaporan::Field>& TFKopLaporan::Fields() {
    static const std::vector<Field> fields = {
        {"ESekolah", "Sekolah", &TFKopLaporan::ESekolah},
        {"EMataPelajaran", "Mata pelajaran", &TFKopLaporan::EMataPelajaran},
        {"EKelas", "Kelas", &TFKopLaporan::EKelas},
        {"ETanggalUjian", "Tanggal ujian", &TFKopLaporan::ETanggalUjian},
        {"EGuru", "Guru", &TFKopLaporan::EGuru},
    };
    return fields;
}

bool TFKopLaporan::NoHeading() const {
    return kop_.Empty();
}

void TFKopLaporan::Showing() {
    for (const Binding& b : kBindings) this->*b.field = kop_.*b.value;
}

void TFKopLaporan::Ok() {
    bool changed = false;
    for (const Binding& b : kBindings) {
        // Blanks around a field would read back as nothing, or not at all.
        std::string text(Trim(CleanName(this->*b.field)));
        changed = changed || text != kop_.*b.value;
        kop_.*b.value = std::move(text);
    }
    if (changed) kop_.MarkChanged();
}

}  // namespace nilara
