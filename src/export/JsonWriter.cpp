#include "export/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "core/Utf8Text.h"

namespace nilara {

void JsonWriter::Raw(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() > (1 << 20)) Flush();
}

void JsonWriter::Elements(const JsonWriter& aside) {
    if (aside.buffer_.empty()) return;
    BeforeValue();
    if (!out_) {
        Raw(aside.buffer_);
        return;
    }
    // Straight out after what came before, without a copy.
    Flush();
    std::fwrite(aside.buffer_.data(), 1, aside.buffer_.size(), out_);
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) buffer_ += ',';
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
    buffer_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    WriteString(text);
}

void JsonWriter::WriteString(std::string_view text) {
    std::string& out = buffer_;
    out += '"';
    // Names, keys and answers are nearly always printable ASCII with nothing
    // to escape; that is checked without an early exit, so it is vectorised.
    bool plain = true;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        plain &= (static_cast<unsigned char>(b - 0x20) < 0x60) & (b != '"') & (b != '\\');
    }
    if (plain) {
        out.append(text);
        out += '"';
        if (out.size() > (1 << 20)) Flush();
        return;
    }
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
    if (out.size() > (1 << 20)) Flush();
}

void JsonWriter::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Raw("null");
        return;
    }
    char text[64];
    // A whole number of fewer than six digits (scores, counts) has its digits
    // as its shortest form; they are found without the search for one.
    const bool whole = value > -1e5 && value < 1e5 && value == std::trunc(value) &&
                       !(value == 0 && std::signbit(value));
    const auto result = whole
                            ? std::to_chars(text, text + sizeof text, static_cast<long long>(value))
                            : std::to_chars(text, text + sizeof text, value);
    Raw(std::string_view(text, result.ptr - text));
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    Raw(std::string_view(text, result.ptr - text));
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Raw(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    Raw("null");
}

bool JsonWriter::Flush() {
    if (out_ && !buffer_.empty()) {
        const bool ok = std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size();
        buffer_.clear();
        return ok;
    }
    return true;
}

}  // namespace nilara
