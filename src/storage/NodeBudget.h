// The parser keeps a node for every element, attribute and stray piece of
// text of a document. Before it runs, one pass over the text counts the nodes
// the program will read (the sections, their values and rows) and the nodes
// it never reads, so a document made mostly of unread nodes is refused
// instead of costing memory per node.
#pragma once

#include <string_view>

namespace nilara {

struct NodeCounts {
    long long read = 0;
    long long unread = 0;
};

NodeCounts CountNodes(std::string_view document);

// Throws NilaraError when the unread nodes outnumber the read ones by more
// than a small allowance.
void CheckNodeBudget(std::string_view document);

}  // namespace nilara
