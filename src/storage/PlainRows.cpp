#include "storage/PlainRows.h"

#include <cmath>
#include <cstring>

#include "core/NumberText.h"

namespace nilara {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Printable ASCII but markup: text the parser keeps byte for byte and the
// filters of a name or a text leave as it is. Checked without an early exit,
// so that the loop is vectorised.
bool IsPlainText(std::string_view text) {
    unsigned char bad = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        bad |= static_cast<unsigned char>(static_cast<unsigned char>(b - 0x20) > 0x5E) |
               static_cast<unsigned char>(b == '&') | static_cast<unsigned char>(b == '>');
    }
    return bad == 0;
}

// Text the parser keeps byte for byte: no markup, entity or carriage return
// (line ends are normalised), no control character but tab and line feed.
bool IsLiteralText(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n') || b == '&' || b == '>' || b == 0x7F) return false;
    }
    return true;
}

bool IsBlankText(std::string_view text) {
    for (const char c : text)
        if (!IsBlank(c)) return false;
    return true;
}

}  // namespace

bool PlainRowText::AtEnd() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    return at_ == text_.size();
}

bool PlainRowText::Tag(std::string_view name, bool closing) {
    const size_t length = name.size() + (closing ? 3 : 2);
    if (text_.size() - at_ < length) return false;
    const char* p = text_.data() + at_;
    if (p[0] != '<') return false;
    if (closing && p[1] != '/') return false;
    const size_t from = closing ? 2 : 1;
    if (std::memcmp(p + from, name.data(), name.size()) != 0 || p[length - 1] != '>') return false;
    at_ += length;
    return true;
}

bool PlainRowText::Field(std::string_view name, std::string_view& value, bool* plain) {
    if (!Open(name)) return false;
    const char* begin = text_.data() + at_;
    const void* end = std::memchr(begin, '<', text_.size() - at_);
    if (!end) return false;
    const std::string_view text(begin, static_cast<size_t>(static_cast<const char*>(end) - begin));
    // ('<' ends the text.)
    const bool isPlain = IsPlainText(text);
    if (!isPlain && !IsLiteralText(text)) return false;
    if (plain) *plain = isPlain;
    at_ += text.size();
    if (!Close(name)) return false;
    value = IsBlankText(text) ? std::string_view() : text;
    return true;
}

bool PlainInteger(std::string_view text, int& value) {
    return ParseInt(text, value);
}

bool PlainDouble(std::string_view text, double& value) {
    // A whole number of up to fifteen digits is exact as a double, as the
    // decimal reading would give it.
    if (!text.empty() && text.size() <= 15) {
        long long whole = 0;
        bool digits = true;
        for (const char c : text) {
            digits &= c >= '0' && c <= '9';
            whole = whole * 10 + (c - '0');
        }
        if (digits) {
            value = static_cast<double>(whole);
            return true;
        }
    }
    long double decimal = 0;
    if (!ParseDecimal(text, decimal)) return false;
    value = static_cast<double>(decimal);
    return std::isfinite(value);
}

}  // namespace nilara
