// Writes a project document as a stream of XML text: no whitespace between
// elements, text escaped (characters XML 1.0 cannot carry and bytes that
// are not UTF-8 dropped), an element without content as <Name/>. Saving
// streams the document instead of building a tree first, so a file of a
// million subjects needs no more memory than its rows.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace nilara {

class XmlWriter {
  public:
    // Writes into `file` (not owned) through a buffer.
    explicit XmlWriter(std::FILE* file);
    ~XmlWriter();

    void Declaration();  // <?xml version="1.0"?>
    void Open(std::string_view name, std::string_view attribute = {}, std::string_view value = {});
    void Close(std::string_view name);

    void Text(std::string_view name, std::string_view text);
    void Integer(std::string_view name, long long value);
    void Boolean(std::string_view name, bool value);
    void Decimal(std::string_view name, long double value);

    // Writes what is buffered; false when the file refused it.
    bool Flush();

  private:
    void Put(std::string_view text);
    void PutEscaped(std::string_view text);

    std::FILE* file_;
    std::string buffer_;
    bool failed_ = false;
};

}  // namespace nilara
