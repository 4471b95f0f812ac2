#include "storage/XmlWriter.h"

#include "core/NumberText.h"
#include "core/Utf8Text.h"

namespace nilara {

namespace {
constexpr size_t kBufferSize = 1 << 20;
}

XmlWriter::XmlWriter(std::FILE* file) : file_(file) {
    buffer_.reserve(kBufferSize + 4096);
}

XmlWriter::~XmlWriter() = default;

void XmlWriter::Put(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBufferSize) Flush();
}

void XmlWriter::PutEscaped(std::string_view text) {
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const char* entity = nullptr;
        size_t length = 1;
        if (c == '&') {
            entity = "&amp;";
        } else if (c == '<') {
            entity = "&lt;";
        } else if (c == '>') {
            entity = "&gt;";
        } else if (c == '\r') {
            entity = "&#13;";  // a raw one would be read back as a line feed
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            entity = "";  // XML 1.0 cannot carry other control characters
        } else if (c >= 0x80) {
            char32_t cp;
            length = DecodeUtf8(text, i, cp);
            if (length == 0 || !IsXmlChar(cp)) {
                entity = "";  // nor bytes that are not UTF-8
                length = length ? length : 1;
            } else {
                i += length - 1;
                continue;
            }
        }
        if (entity) {
            buffer_.append(text.substr(plain, i - plain));
            buffer_.append(entity);
            i += length - 1;
            plain = i + 1;
        }
    }
    buffer_.append(text.substr(plain));
    if (buffer_.size() >= kBufferSize) Flush();
}

void XmlWriter::Declaration() {
    Put("<?xml version=\"1.0\"?>");
}

void XmlWriter::Open(std::string_view name, std::string_view attribute, std::string_view value) {
    buffer_ += '<';
    buffer_.append(name);
    if (!attribute.empty()) {
        buffer_ += ' ';
        buffer_.append(attribute);
        buffer_ += "=\"";
        PutEscaped(value);
        buffer_ += '"';
    }
    Put(">");
}

void XmlWriter::Close(std::string_view name) {
    buffer_ += "</";
    buffer_.append(name);
    Put(">");
}

void XmlWriter::Text(std::string_view name, std::string_view text) {
    if (text.empty()) {
        buffer_ += '<';
        buffer_.append(name);
        Put("/>");
        return;
    }
    buffer_ += '<';
    buffer_.append(name);
    buffer_ += '>';
    PutEscaped(text);
    Close(name);
}

void XmlWriter::Integer(std::string_view name, long long value) {
    Text(name, FormatInt(value));
}

void XmlWriter::Boolean(std::string_view name, bool value) {
    Text(name, value ? "-1" : "0");
}

void XmlWriter::Decimal(std::string_view name, long double value) {
    Text(name, FormatGeneral(value, '.'));
}

bool XmlWriter::Flush() {
    if (!buffer_.empty() && !failed_) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
    }
    buffer_.clear();
    return !failed_;
}

}  // namespace nilara
