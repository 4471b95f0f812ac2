// Cuts XML text that arrives piece by piece into the fragments a reader
// needs (a worksheet's rows, a table's start tag), so that a sheet of a
// million cells is parsed row by row and never held whole, neither as text
// nor as a document tree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

class XmlSplitter {
  public:
    struct Watch {
        std::string Name;    // qualified name; "/name" for an end tag
        bool Whole = false;  // the whole element, else its start tag only
    };
    // `found(which, fragment)` gets each watched fragment in document order;
    // returning false stops the splitting.
    using Found = std::function<bool(size_t which, std::string_view fragment)>;

    XmlSplitter(std::vector<Watch> watches, Found found)
        : watches_(std::move(watches)), found_(std::move(found)) {}

    void Feed(std::string_view chunk);
    bool Stopped() const { return stopped_; }

  private:
    // Hands over what is complete in the buffer; false when more is needed.
    bool Step();

    std::vector<Watch> watches_;
    Found found_;
    std::string buffer_;
    size_t pos_ = 0;
    bool stopped_ = false;
};

// The name of an element without its namespace prefix.
std::string_view LocalName(std::string_view name);

// The qualified name of the first element of `text` ("x:worksheet"), empty
// when none is complete yet.
std::string FirstElementName(std::string_view text);

}  // namespace nilara
