/*
 * Turns a project file on disk into UTF-8 text for the parser. ProjectFile checks the path with
 * stat, opens it without blocking, and checks the opened descriptor again; ReadBytes then reads
 * exactly the size seen when opening. DeclaredEncoding reads the encoding from the XML
 * declaration. ToUtf8 either validates UTF-8 in place or converts a single-byte encoding in two
 * passes, one counting the output size and one writing. ReadProjectText ends with the node budget
 * check. ThrowParseFailure repeats the reading without checks, to find the line of an error the
 * parser reported.
 */
#include "storage/ProjectSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

#include "core/Errors.h"
#include "core/HugePages.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "storage/FileKind.h"
#include "storage/NodeBudget.h"
#include "storage/StorageMessages.h"

namespace nilara {

namespace {

constexpr const char* kLineBreak = "\n";

enum class Encoding { Utf8, Latin1, Windows1252, Ascii };

ParserBuffer Allocate(size_t size) {
    return ParserBuffer{{static_cast<char*>(AllocateLarge(size)), FreeLarge}, size};
}

ParserBuffer ReadBytes(const std::string& path) {
    ProjectFile file(path);
    // The size comes from the open file's status. A file that grows afterwards is read only up to
    // that size.
    ParserBuffer buffer = Allocate(file.Size());
    size_t done = 0;
    while (done < buffer.size) {
        const size_t got = file.Read(buffer.data.get() + done, buffer.size - done);
        if (got == 0) ThrowParseError(std::strerror(EIO), 0, {});  // the file shrank
        done += got;
    }
    return buffer;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // ASCII-only lower-casing, so encoding names compare without regard to case: "UTF-8" becomes
    // "utf-8".
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return lower;
}

// The encoding named by the XML declaration; none means UTF-8.
Encoding DeclaredEncoding(std::string_view text) {
    // A UTF-8 byte order mark before the declaration is skipped.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.substr(0, 5) != "<?xml") return Encoding::Utf8;
    // The declaration runs to "?>", or to the end of the text when there is none.
    const std::string_view declaration = text.substr(0, text.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return Encoding::Utf8;
    // Moves past the eight letters of "encoding" to the blanks and the '=' after it.
    at += 8;
    auto skipBlanks = [&] {
        while (at < declaration.size() && std::strchr(" \t\r\n", declaration[at])) ++at;
    };
    skipBlanks();
    if (at >= declaration.size() || declaration[at] != '=') return Encoding::Utf8;
    ++at;
    skipBlanks();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return Encoding::Utf8;  // the parser reports the broken declaration
    const char quote = declaration[at++];
    // Without a closing quote, find gives npos and the name runs to the end of the declaration.
    const std::string_view name = declaration.substr(at, declaration.find(quote, at) - at);
    const std::string lower = Lower(name);
    if (lower == "utf-8") return Encoding::Utf8;
    if (lower == "iso-8859-1" || lower == "iso_8859-1" || lower == "latin1" || lower == "latin-1")
        return Encoding::Latin1;
    if (lower == "windows-1252" || lower == "cp1252") return Encoding::Windows1252;
    if (lower == "us-ascii" || lower == "ascii") return Encoding::Ascii;
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    ThrowParseError(FormatMessage(msg::kUnsupportedEncoding, EchoText(name)), 1,
                    text.substr(0, lineEnd));
}

const char* EncodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Latin1:
            return "ISO-8859-1";
        case Encoding::Windows1252:
            return "windows-1252";
        case Encoding::Ascii:
            return "US-ASCII";
        case Encoding::Utf8:
            break;
    }
    return "UTF-8";
}

// Code points of windows-1252's bytes 0x80 to 0x9F; 0 where it has none.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point of a byte in a single-byte encoding, or 0 when the byte is
// not valid there.
char32_t CodePoint(Encoding encoding, unsigned char byte) {
    // ASCII bytes map to themselves in every encoding; in US-ASCII a byte from 0x80 up gives 0,
    // which marks it invalid.
    if (byte < 0x80) return byte;
    if (encoding == Encoding::Ascii) return 0;
    // Bytes 0x80 to 0x9F are looked up at byte - 0x80, so 0x85 reads entry 5. Other bytes, as in
    // Latin-1, are their own code point.
    if (encoding == Encoding::Windows1252 && byte < 0xA0) return kWindows1252[byte - 0x80];
    return byte;
}

size_t Utf8Length(char32_t cp) {
    // Single bytes and the table's entries all stay below 0x10000, so three bytes is the longest
    // output.
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
}

char* PutUtf8(char* out, char32_t cp) {
    // U+00E9 takes two bytes: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The line (1-based) holding `offset` and its text as shown: from the line's
// start, stopping at a line break after the offset.
[[noreturn]] void ThrowAt(const std::string& reason, std::string_view text, size_t offset) {
    // An offset past the end is clamped, so it points into the last line.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const long long line = 1 + std::count(before.begin(), before.end(), '\n');
    const size_t lineStart =
        before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    // A UTF-8 character takes at most four bytes.
    constexpr size_t kBytes = 4 * 40;  // enough for 40 characters
    // The part before the offset is capped at kBytes; when it already fills the cap, the loop
    // below adds nothing.
    std::string shown(text.substr(lineStart, std::min(offset - lineStart, kBytes)));
    for (size_t i = offset; i < text.size() && shown.size() < kBytes; ++i) {
        if (text[i] == '\n' || text[i] == '\r') break;
        shown += text[i];
    }
    ThrowParseError(reason, line, shown);
}

ParserBuffer ToUtf8(ParserBuffer raw, Encoding encoding, bool check) {
    if (encoding == Encoding::Utf8) {
        if (check) {
            const std::string_view text(raw.data.get(), raw.size);
            // UTF-8 is returned unchanged and is only validated when check is set.
            const size_t bad = FindInvalidUtf8(text);
            if (bad != std::string_view::npos)
                ThrowAt(FormatMessage(msg::kInvalidBytes, EncodingName(encoding)), text, bad);
        }
        return raw;
    }
    size_t size = 0;
    for (size_t i = 0; i < raw.size; ++i) {
        const char32_t cp = CodePoint(encoding, static_cast<unsigned char>(raw.data[i]));
        // A nonzero byte giving code point 0 is invalid; a NUL byte maps to 0 and is copied as it
        // is.
        if (cp == 0 && raw.data[i] != 0) {
            if (check)
                ThrowAt(FormatMessage(msg::kInvalidBytes, EncodingName(encoding)),
                        std::string_view(raw.data.get(), raw.size), i);
            size += 1;  // shown as '?' by the error text
            continue;
        }
        size += Utf8Length(cp);
    }
    // The second pass makes the same choices as the first, so it writes exactly size bytes.
    ParserBuffer converted = Allocate(size);
    char* out = converted.data.get();
    for (size_t i = 0; i < raw.size; ++i) {
        const char32_t cp = CodePoint(encoding, static_cast<unsigned char>(raw.data[i]));
        // An invalid byte becomes '?'; this is reached only when check is false.
        out = (cp == 0 && raw.data[i] != 0) ? (*out = '?', out + 1) : PutUtf8(out, cp);
    }
    return converted;
}

}  // namespace

ProjectFile::ProjectFile(const std::string& path) {
    // What the path is, before opening it could block.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) ThrowParseError(std::strerror(errno), 0, {});
    RefuseSpecialFile(path, info.st_mode);
    // A directory is refused with the EISDIR message.
    if (S_ISDIR(info.st_mode)) ThrowParseError(std::strerror(EISDIR), 0, {});
    // Not blocking, in case the path was swapped since.
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) ThrowParseError(std::strerror(errno), 0, {});
    // fstat checks what was actually opened. The descriptor is closed by hand because a
    // constructor that throws does not run the destructor.
    if (fstat(fd_, &info) != 0) {
        const int error = errno;
        close(fd_);
        ThrowParseError(std::strerror(error), 0, {});
    }
    // The same close-before-rethrow, because the checks on the opened file throw from inside the
    // constructor.
    try {
        RefuseSpecialFile(path, info.st_mode);
        if (S_ISDIR(info.st_mode)) ThrowParseError(std::strerror(EISDIR), 0, {});
    } catch (...) {
        close(fd_);
        throw;
    }
    // The size comes from the opened descriptor, not from the first stat.
    size_ = static_cast<size_t>(info.st_size);
}

ProjectFile::~ProjectFile() {
    // fd_ is always open here, since the constructor throws before finishing otherwise.
    close(fd_);
}

size_t ProjectFile::Read(char* into, size_t size) {
    for (;;) {
        const ssize_t got = read(fd_, into, size);
        // A read interrupted by a signal is retried; any other error throws.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowParseError(std::strerror(errno), 0, {});
        return static_cast<size_t>(got);
    }
}

bool StartsAsUtf8(std::string_view start, bool whole) {
    std::string_view text = start;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The declaration must end within `start` to be read from it.
    if (!whole && text.substr(0, 5) == "<?xml" && text.find("?>") == std::string_view::npos)
        return false;
    try {
        return DeclaredEncoding(start) == Encoding::Utf8;
    } catch (const NilaraError&) {
        return false;  // an encoding the program refuses
    }
}

[[noreturn]] void ThrowParseError(const std::string& reason, long long line,
                                  std::string_view text) {
    throw ParseError(reason + kLineBreak + msg::kParseErrorLine + ": " + FormatInt(line) +
                         kLineBreak + EchoText(text, 40, false),
                     "", line);
}

ParserBuffer ReadProjectText(const std::string& path) {
    ParserBuffer raw = ReadBytes(path);
    // The encoding is read from the raw bytes, before any conversion.
    const Encoding encoding = DeclaredEncoding(std::string_view(raw.data.get(), raw.size));
    ParserBuffer text = ToUtf8(std::move(raw), encoding, true);
    // The budget is checked on the converted text, before the parser sees it.
    CheckNodeBudget(std::string_view(text.data.get(), text.size));
    return text;
}

void ThrowParseFailure(const std::string& path, const std::string& reason, size_t offset) {
    std::optional<ParserBuffer> text;
    try {
        ParserBuffer raw = ReadBytes(path);
        const Encoding encoding = DeclaredEncoding(std::string_view(raw.data.get(), raw.size));
        // Converted without the byte check, so the offset is looked up in the same UTF-8 text the
        // parser was given, as long as the file is unchanged.
        text.emplace(ToUtf8(std::move(raw), encoding, false));
    } catch (const NilaraError&) {
        ThrowParseError(reason, 1, {});  // the file changed under us
    }
    ThrowAt(reason, std::string_view(text->data.get(), text->size), offset);
}

}  // namespace nilara
