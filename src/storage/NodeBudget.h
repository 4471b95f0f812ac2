// The parser keeps a node for every element, attribute and stray piece of
// text of a document. Before it runs, one pass over the text counts the nodes
// the program will read (the sections, their values and rows) and the nodes
// it never reads, so a document made mostly of unread nodes is refused
// instead of costing memory per node.
//
// The same pass can run over a file read in blocks (NodeScanner): it then
// also tells where each row of a list and each list's own values begin and
// end, so that a reader can hand those pieces to the parser one at a time.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nilara {

struct NodeCounts {
    long long read = 0;
    long long unread = 0;
};

// What an element is to the loader; the first child of each name counts, as
// in xml::Child, and the rows of a list are every element from the first
// "Subyek" on, as in ReadRows.
enum class NodeKind {
    Document,
    Root,
    MentahSection,
    SkorSection,
    KopSection,
    TeksSection,
    KdSection,
    PaketSection,
    AturanSection,
    MentahList,
    SkorList,
    MentahRow,
    SkorRow,
    TeksRow,
    KdRow,
    PaketRow,
    AturanRow,
    Value
};

class NodeScanner {
  public:
    explicit NodeScanner(bool withEvents) : withEvents_(withEvents) {}

    // Where an element the loader reads begins (at its '<') or ends (just
    // past its '>'), for the rows of a list and the values directly under a
    // list; `list` is the list's kind. A document type declaration is
    // reported too (kind Document, no list).
    struct Event {
        enum Type { Begin, End, DocumentType } type;
        NodeKind kind;
        NodeKind list;
        size_t at;
    };

    // Counts the markup of text[from, text.size()) that is complete, and
    // returns where the first incomplete piece begins (text.size() when
    // `atEnd`: the text is the rest of the document). The next call passes
    // the same text with more appended (bytes before the returned offset may
    // be dropped in between, with the offsets shifted): the counts are then
    // those of one pass over the whole document.
    size_t Scan(std::string_view text, size_t from, bool atEnd);

    NodeCounts Counts() const { return counts_; }
    // The events of the last Scan, in document order.
    const std::vector<Event>& Events() const { return events_; }

  private:
    struct Frame {
        NodeKind kind;
        unsigned seen = 0;  // bit i: a child named after entry i of the kind's table came
        bool hasChild = false;
        bool rowsStarted = false;
    };
    void Note(Event::Type type, NodeKind kind, size_t at);

    bool withEvents_;
    NodeCounts counts_;
    // Frames of the elements the loader reads (at most six deep); below an
    // unread element only the depth is kept, so nesting costs no memory.
    std::vector<Frame> stack_{Frame{NodeKind::Document}};
    long long unreadDepth_ = 0;
    std::vector<Event> events_;
};

NodeCounts CountNodes(std::string_view document);

// Whether the unread nodes outnumber the read ones by more than a small
// allowance.
bool OverBudget(const NodeCounts& counts);

// Throws NilaraError when the document is OverBudget.
void CheckNodeBudget(std::string_view document);

}  // namespace nilara
