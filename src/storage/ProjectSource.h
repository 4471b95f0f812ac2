// The text of a project file made ready for the parser: only a regular file
// is opened (a FIFO would block, a device never end), the encoding the file
// declares is honoured, every byte must be valid in it, and a document made
// mostly of nodes the program never reads is refused before it is parsed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace nilara {

// The file's text, kept by the reader for as long as the parsed document
// points into it.
struct ParserBuffer {
    std::unique_ptr<char[], void (*)(void*)> data;
    size_t size = 0;
};

// The file as UTF-8. Throws NilaraError with the program's messages.
ParserBuffer ReadProjectText(const std::string& path);

// "reason", line break, "Line: n", line break, the first 40 characters of
// the line (shown without control characters or invalid bytes).
[[noreturn]] void ThrowParseError(const std::string& reason, long long line, std::string_view text);

// The parser's `reason` at byte `offset` of the file's UTF-8 text, with the
// line found in the file read again (the parser rewrote its buffer).
[[noreturn]] void ThrowParseFailure(const std::string& path, const std::string& reason,
                                    size_t offset);

}  // namespace nilara
