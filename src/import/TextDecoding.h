// The text of a delimited or fixed-width file as UTF-8: a byte-order mark
// decides (UTF-8, UTF-16 LE or BE), else valid UTF-8 is taken as it is and
// anything else is read as Windows-1252, the encoding of older spreadsheet
// programs on Indonesian Windows. A named encoding overrides the guess.
#pragma once

#include <string>

namespace nilara {

// Converts `bytes` to UTF-8 without a byte-order mark. `encoding` empty:
// detect; otherwise any name iconv knows ("UTF-16LE", "windows-1252",
// "ISO-8859-1"). Throws ImportError on an unknown name or bytes that are not
// valid in the encoding (with the line).
std::string DecodeText(std::string bytes, const std::string& encoding = "");

// The encoding DecodeText would detect for `bytes` ("UTF-8", "UTF-16LE",
// "UTF-16BE" or "WINDOWS-1252").
std::string DetectEncoding(const std::string& bytes);

}  // namespace nilara
