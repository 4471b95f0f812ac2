/*
 * Writes and reads the Peta_KD section: the KKM as a decimal, then one ButirKD element per item
 * with its number, KD code and name. Reading resets the map. It takes the KKM only when that
 * element is present, so otherwise the value Reset left stays, and it checks each row before
 * appending it.
 */
#include "storage/PetaKdXml.h"

#include <vector>

#include "core/Errors.h"
#include "core/Limits.h"
#include "core/NumberText.h"
#include "core/PetaKd.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kSection = "Peta_KD";
constexpr const char* kKkm = "KKM";
constexpr const char* kRow = "ButirKD";

}  // namespace

void WriteSection(XmlWriter& out, const TPetaKd& map) {
    // An empty map writes no section.
    if (map.Empty()) return;
    out.Open(kSection);
    out.Decimal(kKkm, map.Kkm);
    for (const KdItem& row : map.Baris) {
        out.Open(kRow);
        out.Integer("Butir", row.Butir);
        out.Text("KD", row.Kode);
        out.Text("Nama", row.Nama);
        out.Close(kRow);
    }
    out.Close(kSection);
}

int ReadSection(const pugi::xml_node& root, TPetaKd& map) {
    map.Reset();
    const pugi::xml_node section = xml::Child(root, kSection);
    if (!section) return 0;
    if (xml::Child(section, kKkm)) {
        const double kkm = xml::Double(section, kKkm);
        // The negated range test also refuses NaN, since every comparison with NaN is false.
        if (!(kkm >= 0 && kkm <= 100))
            throw FileFormatError(FormatMessage(msg::kBadKkm, FormatShortest(kkm)));
        map.Kkm = kkm;
    }
    static constexpr const char* kFields[] = {"Butir", "KD", "Nama"};
    // Indexed by the item number itself, hence kMaxJumButir + 1 entries, with slot 0 never used.
    std::vector<bool> seen(kMaxJumButir + 1, false);
    for (pugi::xml_node row = section.child(kRow); row; row = row.next_sibling(kRow)) {
        const auto field = xml::Children(row, kFields);
        const int item = xml::Integer(field[0]);
        std::string code = xml::Name(field[1]);
        // The range test comes first, so seen is indexed only in bounds. A second row with the
        // same Butir, say 5, fails here.
        if (item < 1 || item > kMaxJumButir || seen[static_cast<size_t>(item)] || code.empty())
            throw FileFormatError(FormatMessage(msg::kBadKdItem, FormatInt(item)));
        seen[static_cast<size_t>(item)] = true;
        map.Baris.push_back(KdItem{item, std::move(code), xml::Name(field[2])});
    }
    return 0;
}

}  // namespace nilara
