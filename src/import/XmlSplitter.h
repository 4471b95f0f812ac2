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

    // The elements to watch, named once the root element's qualified name is
    // read ("x:worksheet" has its rows as "x:row").
    using WatchesFor = std::function<std::vector<Watch>(std::string_view root)>;

    XmlSplitter(std::vector<Watch> watches, Found found);
    XmlSplitter(WatchesFor watches, Found found);

    void Feed(std::string_view chunk);
    bool Stopped() const { return stopped_; }
    // Bytes held for a construct not complete yet (a cut element, an open
    // comment), for the caller to bound.
    size_t Pending() const { return buffer_.size(); }

  private:
    // Hands over what is complete in the buffer; false when more is needed.
    bool Step();
    // The construct at pos_ is over: the next starts afresh at `end`.
    void Done(size_t end);

    void SetWatches(std::vector<Watch> watches);

    WatchesFor watchesFor_;  // until the root element is read
    std::vector<Watch> watches_;
    std::vector<std::string> closes_;  // each watch's end tag
    Found found_;
    std::string buffer_;
    size_t pos_ = 0;
    // How far the construct at pos_ was read when the text ran out, as
    // offsets from pos_: the next piece resumes there rather than scanning
    // the construct again from its start, which for one long element would
    // cost the square of its size.
    size_t scanned_ = 0;
    size_t nameEnd_ = 0;  // past an element's name; 0 until known
    size_t tagEnd_ = 0;   // past its start tag; 0 until known
    char quote_ = 0;      // a quote open in its start tag
    bool stopped_ = false;
};

// The name of an element without its namespace prefix.
std::string_view LocalName(std::string_view name);

// The namespace prefix of a qualified name with its colon ("x:"), or "".
std::string_view Prefix(std::string_view name);

}  // namespace nilara
