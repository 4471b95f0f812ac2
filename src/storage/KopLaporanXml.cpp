#include "storage/KopLaporanXml.h"

#include "core/KopLaporan.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kSection = "Kop_Laporan";

struct Field {
    const char* name;
    std::string TKopLaporan::*value;
};

constexpr Field kFields[] = {
    {"Sekolah", &TKopLaporan::Sekolah}, {"MataPelajaran", &TKopLaporan::MataPelajaran},
    {"Kelas", &TKopLaporan::Kelas},     {"TanggalUjian", &TKopLaporan::TanggalUjian},
    {"Guru", &TKopLaporan::Guru},
};

}  // namespace

void WriteSection(XmlWriter& out, const TKopLaporan& kop) {
    if (kop.Empty()) return;
    out.Open(kSection);
    for (const Field& field : kFields) out.Text(field.name, kop.*field.value);
    out.Close(kSection);
}

int ReadSection(const pugi::xml_node& root, TKopLaporan& kop) {
    kop.Reset();
    const pugi::xml_node section = xml::Child(root, kSection);
    // Single lines, as the dialog takes them.
    for (const Field& field : kFields) kop.*field.value = xml::Name(section, field.name);
    return 0;
}

}  // namespace nilara
