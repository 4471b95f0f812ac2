#include "report/TextWidth.h"

namespace nilara {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string_view FirstChars(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            if (seen == count) break;
            ++seen;
        }
    }
    return text.substr(0, i);
}

std::string ShortenText(std::string_view text, int width) {
    if (CharCount(text) <= static_cast<size_t>(width < 0 ? 0 : width)) return std::string(text);
    std::string out(FirstChars(text, width > 3 ? width - 3 : 0));
    out += "...";
    return out;
}

std::string UpperAsciiText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

}  // namespace nilara
