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

// A project file open for reading in blocks, with the checks ReadProjectText
// makes before it reads. Throws NilaraError with the program's messages.
class ProjectFile {
  public:
    explicit ProjectFile(const std::string& path);
    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    // The size when opened.
    size_t Size() const { return size_; }
    // Up to `size` bytes; 0 at the end of the file.
    size_t Read(char* into, size_t size);

  private:
    int fd_ = -1;
    size_t size_ = 0;
};

// Whether a file beginning with `start` (all of it when `whole`) is UTF-8 by
// what it declares, as ReadProjectText decides; false as well when its
// declaration does not end within `start` or names an encoding the program
// refuses.
bool StartsAsUtf8(std::string_view start, bool whole);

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
