#include "core/TeksPilihan.h"

namespace nilara {

TTeksPilihan::TTeksPilihan() {
    // After the report's heading: a new section comes after the older ones.
    OrderNumber = 4;
}

bool TTeksPilihan::Empty() const {
    for (const auto& texts : Butir)
        for (const std::string& text : texts)
            if (!text.empty()) return false;
    return true;
}

std::string_view TTeksPilihan::Text(int item, char letter) const {
    if (item < 1 || static_cast<size_t>(item) > Butir.size() || letter < 'a') return {};
    const auto& texts = Butir[static_cast<size_t>(item - 1)];
    const size_t k = static_cast<size_t>(letter - 'a');
    return k < texts.size() ? std::string_view(texts[k]) : std::string_view();
}

std::string TTeksPilihan::ItemLine(int item) const {
    std::string line;
    if (item < 1 || static_cast<size_t>(item) > Butir.size()) return line;
    const auto& texts = Butir[static_cast<size_t>(item - 1)];
    for (size_t k = 0; k < texts.size(); ++k) {
        if (texts[k].empty()) continue;
        if (!line.empty()) line += "; ";
        line += LetterWithText(static_cast<char>('a' + k), texts[k]);
    }
    return line;
}

void TTeksPilihan::Reset() {
    Butir.clear();
}

std::unique_ptr<TData> TTeksPilihan::NewEmpty() const {
    return std::make_unique<TTeksPilihan>();
}

void TTeksPilihan::TakeFrom(TData& loaded) {
    Butir = std::move(dynamic_cast<TTeksPilihan&>(loaded).Butir);
}

std::string LetterWithText(char letter, std::string_view text) {
    std::string shown(1, letter);
    if (!text.empty()) shown.append(" = ").append(text);
    return shown;
}

}  // namespace nilara
