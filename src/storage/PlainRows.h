// Rows as this program writes them, read without building a parser's tree:
// a run of "<Subyek><Field>value</Field>...</Subyek>" with the fields in the
// writer's order, no attributes, entities, comments or carriage returns. A
// run in any other shape is declined and goes to the parser, so what is read
// here is what the parser would read.
#pragma once

#include <cstddef>
#include <string_view>

namespace nilara {

class PlainRowText {
  public:
    explicit PlainRowText(std::string_view text) : text_(text) {}

    // Past the blanks between rows: true at the end of the run.
    bool AtEnd();
    // "<name>" or "</name>" next, and moves past it.
    bool Open(std::string_view name) { return Tag(name, false); }
    bool Close(std::string_view name) { return Tag(name, true); }
    // "<name>value</name>" next: `value` as the element's text reads
    // (whitespace only reads as empty), before the filters of a name or a
    // text, which the caller applies as for a parsed element unless `plain`
    // says the value is printable ASCII, which they leave as it is.
    bool Field(std::string_view name, std::string_view& value, bool* plain = nullptr);

  private:
    bool Tag(std::string_view name, bool closing);

    std::string_view text_;
    size_t at_ = 0;
};

// The number a field holds, read as a parsed element's would be; false where
// that reading fails (the parser's path then gives the error).
bool PlainInteger(std::string_view text, int& value);
bool PlainDouble(std::string_view text, double& value);

}  // namespace nilara
