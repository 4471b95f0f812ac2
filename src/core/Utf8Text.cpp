#include "core/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace nilara {

namespace {

// True when every byte is printable ASCII or DEL (0x20 to 0x7F): valid UTF-8
// that XML 1.0 carries and that holds no tab or line break, so that no rule
// below changes it. Written without an early exit so that it is vectorised.
bool IsPlainAscii(std::string_view text) {
    bool plain = true;
    for (const char c : text) plain &= static_cast<unsigned char>(c - 0x20) < 0x60;
    return plain;
}

}  // namespace

size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t length;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

size_t FindInvalidUtf8(std::string_view text) {
    char32_t cp;
    for (size_t i = 0; i < text.size();) {
        // Thirty-two ASCII bytes at a time, else eight: a project file is
        // almost all ASCII.
        std::uint64_t words[4];
        if (i + sizeof words <= text.size()) {
            std::memcpy(words, text.data() + i, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) == 0) {
                i += sizeof words;
                continue;
            }
        }
        std::uint64_t word;
        if (i + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

bool IsXmlChar(char32_t cp) {
    if (cp < 0x20) return cp == '\t' || cp == '\n' || cp == '\r';
    if (cp < 0xD800) return true;
    if (cp < 0xE000) return false;
    return cp != 0xFFFE && cp != 0xFFFF && cp <= 0x10FFFF;
}

namespace {

template <class Keep>
std::string Filtered(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    char32_t cp;
    for (size_t i = 0; i < text.size();) {
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            ++i;
            continue;
        }
        keep(out, cp, text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

std::string CleanName(std::string_view text) {
    if (IsPlainAscii(text)) return std::string(text);
    return Filtered(text, [](std::string& out, char32_t cp, std::string_view bytes) {
        if (cp == '\t' || cp == '\n' || cp == '\r')
            out += ' ';
        else if (IsXmlChar(cp))
            out.append(bytes);
    });
}

std::string XmlCharsOnly(std::string_view text) {
    if (IsPlainAscii(text)) return std::string(text);
    return Filtered(text, [](std::string& out, char32_t cp, std::string_view bytes) {
        if (IsXmlChar(cp)) out.append(bytes);
    });
}

std::string_view CleanNameView(std::string_view text, std::string& buffer) {
    if (IsPlainAscii(text)) return text;
    buffer = CleanName(text);
    return buffer;
}

std::string_view XmlCharsOnlyView(std::string_view text, std::string& buffer) {
    if (IsPlainAscii(text)) return text;
    buffer = XmlCharsOnly(text);
    return buffer;
}

std::string EchoText(std::string_view text, size_t maxChars, bool mark) {
    std::string out;
    size_t chars = 0;
    char32_t cp;
    size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0 || (cp < 0x20 && cp != '\t') || cp == 0x7F) {
            out += '?';
            i += length ? length : 1;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++chars;
    }
    if (mark && i < text.size()) out += "...";
    return out;
}

}  // namespace nilara
