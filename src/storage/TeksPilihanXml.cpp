#include "storage/TeksPilihanXml.h"

#include "core/Errors.h"
#include "core/Limits.h"
#include "core/NumberText.h"
#include "core/TeksPilihan.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kSection = "Teks_Pilihan";
constexpr const char* kOption = "Pilihan";
constexpr int kMaxLetters = 5;

}  // namespace

void WriteSection(XmlWriter& out, const TTeksPilihan& texts) {
    if (texts.Empty()) return;
    out.Open(kSection);
    for (size_t i = 0; i < texts.Butir.size(); ++i) {
        for (size_t k = 0; k < texts.Butir[i].size(); ++k) {
            if (texts.Butir[i][k].empty()) continue;
            out.Open(kOption);
            out.Integer("Butir", static_cast<long long>(i + 1));
            out.Text("Huruf", std::string(1, static_cast<char>('a' + k)));
            out.Text("Teks", texts.Butir[i][k]);
            out.Close(kOption);
        }
    }
    out.Close(kSection);
}

int ReadSection(const pugi::xml_node& root, TTeksPilihan& texts) {
    texts.Reset();
    const pugi::xml_node section = xml::Child(root, kSection);
    static constexpr const char* kFields[] = {"Butir", "Huruf", "Teks"};
    for (pugi::xml_node option = section.child(kOption); option;
         option = option.next_sibling(kOption)) {
        const auto field = xml::Children(option, kFields);
        const int item = xml::Integer(field[0]);
        const std::string letter = xml::Text(field[1]);
        if (item < 1 || item > kMaxJumButir || letter.size() != 1 || letter[0] < 'a' ||
            letter[0] >= 'a' + kMaxLetters)
            throw FileFormatError(FormatMessage(msg::kBadOptionText, {FormatInt(item), letter}));
        auto& items = texts.Butir;
        if (items.size() < static_cast<size_t>(item)) items.resize(static_cast<size_t>(item));
        auto& letters = items[static_cast<size_t>(item - 1)];
        const size_t k = static_cast<size_t>(letter[0] - 'a');
        if (letters.size() <= k) letters.resize(k + 1);
        // The first text of a letter counts, as the first child of a name does.
        if (letters[k].empty()) letters[k] = xml::Text(field[2]);
    }
    return 0;
}

}  // namespace nilara
