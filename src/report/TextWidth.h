// Text widths in characters (UTF-8 code points, never bytes) and the
// shortening of a cell text to its report width.
#pragma once

#include <string>
#include <string_view>

#include "core/Utf8Text.h"  // CharCount

namespace nilara {

// The first `count` characters of UTF-8 text.
std::string_view FirstChars(std::string_view text, size_t count);

// The text unchanged when it has at most `width` characters, otherwise its
// first width - 3 characters (none when width <= 3) followed by "...".
std::string ShortenText(std::string_view text, int width);

// Upper case for the letters a to z only.
std::string UpperAsciiText(std::string_view text);

}  // namespace nilara
