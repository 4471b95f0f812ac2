#include "export/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Utf8Text.h"

namespace nilara {

namespace {

// A writer with a file hands its text on in pieces of about this size.
constexpr size_t kFlushSize = size_t{1} << 20;

// Printable ASCII but the quote and the backslash: text that goes out as it is. Eight bytes
// at a time: names and item scores are a million strings each.
bool IsPlainJson(std::string_view text) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    // Any byte of v below n (n <= 0x80): exact as to whether there is one.
    const auto hasBelow = [](uint64_t v, uint64_t n) { return (v - kOnes * n) & ~v & kHigh; };
    uint64_t bad = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t v;
        std::memcpy(&v, text.data() + i, sizeof v);
        bad |= (v & kHigh) | hasBelow(v, 0x20) | hasBelow(v ^ (kOnes * '"'), 1) |
               hasBelow(v ^ (kOnes * '\\'), 1);
    }
    for (; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        bad |= (b < 0x20) | (b >= 0x80) | (b == '"') | (b == '\\');
    }
    return bad == 0;
}

}  // namespace

void JsonWriter::Grow(size_t bytes) {
    if (out_) Flush();
    if (buffer_.size() - used_ >= bytes) return;
    buffer_.resize(std::max({buffer_.size() * 2, used_ + bytes, kFlushSize}));
}

void JsonWriter::Raw(std::string_view text) {
    char* at = Room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::Elements(const JsonWriter& aside) {
    if (aside.used_ == 0) return;
    BeforeValue();
    const std::string_view text(aside.buffer_.data(), aside.used_);
    if (!out_) {
        Raw(text);
        return;
    }
    // Straight out after what came before, without a copy.
    Flush();
    std::fwrite(text.data(), 1, text.size(), out_);
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) Put(',');
        first_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    Raw("{");
    first_.push_back(true);
}

void JsonWriter::EndObject() {
    first_.pop_back();
    Raw("}");
}

void JsonWriter::BeginArray() {
    BeforeValue();
    Raw("[");
    first_.push_back(true);
}

void JsonWriter::EndArray() {
    first_.pop_back();
    Raw("]");
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    WriteString(key);
    Put(':');
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    WriteString(text);
}

void JsonWriter::WriteString(std::string_view text) {
    // Names, keys and answers are nearly always printable ASCII with nothing
    // to escape.
    if (IsPlainJson(text)) {
        char* at = Room(text.size() + 2);
        *at = '"';
        if (!text.empty()) std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        used_ += text.size() + 2;
        return;
    }
    std::string out;
    out += '"';
    for (size_t i = 0; i < text.size();) {
        // A run of printable ASCII that needs no escape goes out at once:
        // names and answers are nearly always only that.
        size_t plain = i;
        while (plain < text.size()) {
            const auto b = static_cast<unsigned char>(text[plain]);
            if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
            ++plain;
        }
        if (plain > i) {
            out.append(text.substr(i, plain - i));
            i = plain;
            continue;
        }
        const char c = text[i];
        char32_t cp;
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            }
        }
        ++i;
    }
    out += '"';
    Raw(out);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Raw("null");
        return;
    }
    constexpr size_t kMaxLength = 64;
    char* text = Room(kMaxLength);
    // A whole number of fewer than six digits (scores, counts) has its digits
    // as its shortest form; they are found without the search for one.
    const bool whole = value > -1e5 && value < 1e5 && value == std::trunc(value) &&
                       !(value == 0 && std::signbit(value));
    const auto result = whole
                            ? std::to_chars(text, text + kMaxLength, static_cast<long long>(value))
                            : std::to_chars(text, text + kMaxLength, value);
    used_ += static_cast<size_t>(result.ptr - text);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    constexpr size_t kMaxLength = 24;
    char* text = Room(kMaxLength);
    const auto result = std::to_chars(text, text + kMaxLength, value);
    used_ += static_cast<size_t>(result.ptr - text);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Raw(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    Raw("null");
}

void JsonWriter::Restart() {
    used_ = 0;
    first_.assign(1, true);
    afterKey_ = false;
}

bool JsonWriter::Flush() {
    if (out_ && used_ > 0) {
        const bool ok = std::fwrite(buffer_.data(), 1, used_, out_) == used_;
        used_ = 0;
        return ok;
    }
    return true;
}

}  // namespace nilara
