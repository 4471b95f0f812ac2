/*
 * Writes and reads the Paket_Soal section. Each slot of each form becomes a Peta element holding
 * the paket, its 1-based position, the item and the upper-cased options, followed by one
 * space-separated value giving each subject's form. Reading empties the target first. It then
 * rebuilds and checks the map through FormMap::FromRows, and only after that parses the subject
 * list, because each subject's number is checked against how many forms the rebuilt map has. Both
 * kinds of failure surface as FileFormatError.
 */
#include "storage/PaketSoalXml.h"

#include <limits>
#include <string>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/PaketSoal.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kSection = "Paket_Soal";
constexpr const char* kSlot = "Peta";
constexpr const char* kSubjects = "PaketSubyek";

// Only ASCII a to z are shifted by 32 ('a' 0x61 becomes 'A' 0x41), so bytes of multi-byte UTF-8
// characters pass unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

}  // namespace

void WriteSection(XmlWriter& out, const TPaketSoal& forms) {
    // No forms means no section at all, not an empty one.
    if (forms.Empty()) return;
    out.Open(kSection);
    for (const Form& form : forms.Peta.Forms()) {
        for (size_t p = 0; p < form.Slots.size(); ++p) {
            out.Open(kSlot);
            out.Text("Paket", form.Paket);
            // Positions are written 1-based: slot index 0 is written as Nomor 1.
            out.Integer("Nomor", static_cast<long long>(p + 1));
            out.Integer("Induk", form.Slots[p].Item);
            out.Text("Opsi", Upper(form.Slots[p].Options));
            out.Close(kSlot);
        }
    }
    std::string subjects;
    // Two bytes per subject covers a one-digit number and its separator; longer numbers just grow
    // the string.
    subjects.reserve(forms.Subyek.size() * 2);
    for (uint16_t form : forms.Subyek) {
        if (!subjects.empty()) subjects += ' ';
        // Forms are kept 0-based and written 1-based, so Subyek {0, 2} is written as "1 3".
        subjects += FormatInt(form + 1);
    }
    out.Text(kSubjects, subjects);
    out.Close(kSection);
}

int ReadSection(const pugi::xml_node& root, TPaketSoal& forms) {
    // Reset first, so a file without the section leaves no forms behind.
    forms.Reset();
    const pugi::xml_node section = xml::Child(root, kSection);
    if (!section) return 0;
    static constexpr const char* kFields[] = {"Paket", "Nomor", "Induk", "Opsi"};
    std::vector<FormMapRow> rows;
    for (pugi::xml_node slot = section.child(kSlot); slot; slot = slot.next_sibling(kSlot)) {
        const auto field = xml::Children(slot, kFields);
        // Every Peta element becomes one row, its fields taken in kFields order; FromRows then
        // checks all rows together.
        rows.push_back({0, xml::Name(field[0]), xml::Name(field[1]), xml::Name(field[2]),
                        xml::Name(field[3])});
    }
    try {
        forms.Peta = FormMap::FromRows(rows);
    } catch (const FormMapError& e) {
        // Only the first problem FromRows found is reported.
        throw FileFormatError(FormatMessage(msg::kBadPaketMap, e.Problems.front()));
    }
    const std::string subjects = xml::Text(xml::Child(section, kSubjects));
    // The number of forms bounds every subject's value: with 3 forms only "1" to "3" are accepted.
    const long long count = static_cast<long long>(forms.Peta.Forms().size());
    size_t start = 0;
    // Parts are split on single spaces; a trailing space ends the loop, since start becomes
    // subjects.size(), and an empty value gives no subjects.
    while (start < subjects.size()) {
        size_t end = subjects.find(' ', start);
        if (end == std::string::npos) end = subjects.size();
        const std::string_view part(subjects.data() + start, end - start);
        int form = 0;
        // The message names the subject's 1-based position and the text found: for "1 9" with 3
        // forms, it names subject 2 and "9".
        if (!ParseInt(part, form) || form < 1 || form > count)
            throw FileFormatError(
                FormatMessage(msg::kBadPaketSubyek,
                              {FormatInt(static_cast<long long>(forms.Subyek.size()) + 1), part}));
        // Stored 0-based again, so "3" is kept as 2.
        forms.Subyek.push_back(static_cast<uint16_t>(form - 1));
        start = end + 1;
    }
    // Always 0, whatever was read.
    return 0;
}

}  // namespace nilara
