// UTF-8 text as project files and reports carry it: strict decoding, the
// characters XML 1.0 can hold, the one cleaning rule for subject names, and
// short printable echoes of untrusted text for error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nilara {

// Length of the valid UTF-8 sequence at text[i] (1 to 4) with its code point
// in `cp`, or 0 for a byte that starts no valid sequence (overlong forms,
// surrogates and values past U+10FFFF are not valid).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp);

// The characters of UTF-8 text: the bytes that do not continue a sequence.
// Inline: reports count the characters of millions of short cells.
inline size_t CharCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// `text` without the `blanks` it begins and ends with.
std::string_view Trim(std::string_view text, std::string_view blanks = " ");

// Offset of the first byte of `text` that is not valid UTF-8, or npos.
size_t FindInvalidUtf8(std::string_view text);

// A character XML 1.0 allows in a document (tab, line feed and carriage
// return are the only control characters it allows).
bool IsXmlChar(char32_t cp);

// A subject name as it may be kept: characters XML 1.0 cannot carry and
// invalid bytes dropped, a tab or line break turned into a space (a name is
// one cell of a report row).
std::string CleanName(std::string_view text);

// `text` without the characters XML 1.0 cannot carry and invalid bytes.
std::string XmlCharsOnly(std::string_view text);

// The same as views: `text` itself when nothing is to be dropped (the usual
// case, without a copy), else the cleaned text in `buffer`.
std::string_view CleanNameView(std::string_view text, std::string& buffer);
std::string_view XmlCharsOnlyView(std::string_view text, std::string& buffer);

// At most `maxChars` characters of `text` for an error message: control
// characters other than tab and invalid bytes shown as '?'. With `mark`, a
// cut text ends in "...".
std::string EchoText(std::string_view text, size_t maxChars = 40, bool mark = true);

}  // namespace nilara
