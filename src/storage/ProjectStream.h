// Reading a project file in blocks, so that loading needs little more memory
// than the loaded objects: the file's text is never held whole, nor a tree of
// the whole document.
//
// The file goes through pugixml, the parser of the whole reading, in pieces:
// each run of rows (split off by the node count's pass, NodeScanner) is parsed
// on its own and read into rows at once, and what is left, the document
// without its rows (the sections' values, some hundred bytes), is parsed at
// the end. Each piece is parsed in the context the whole document would give
// it, so the values read are those of the whole reading by construction.
// A streaming parser (expat) would read some text its own way: entities a
// document type declares, unknown entities pugixml keeps as text, blank
// pieces of text pugixml drops. Runs of rows are parsed and read side by side
// with the reading of the next blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "storage/NodeBudget.h"

namespace nilara {

class Progress;
class TData;
class RowBatch;

// The rows of the text of a run of `rows` row elements, or none when the
// text is in a shape left to the parser.
using PlainRowsReader = std::unique_ptr<RowBatch> (*)(std::string_view text, size_t rows);

struct StreamedSection {
    NodeKind list;  // the kind of its row list, as NodeScanner tells them
    TData* fresh;
    // Everything but the rows, from the document's root; returns the number
    // of rows the section claims.
    std::function<int(const pugi::xml_node& root, TData& fresh)> readValues;
    // The rows of a run of row elements (called on any thread); none for a
    // section without rows, which is read with the rest at the end.
    std::function<std::unique_ptr<RowBatch>(const std::vector<pugi::xml_node>& elements)> readRows;
    // The same from the run's text when it is written as this program writes
    // it (none: the parser reads it); optional.
    PlainRowsReader readPlainRows = nullptr;
};

// The size of the blocks a file is read in.
inline constexpr size_t kStreamBlock = size_t{4} << 20;

// Reads the project at `path` into the sections' fresh objects (reset first),
// in blocks of `block` bytes.
// Returns false, the objects half filled, when the file is to be read whole:
// it has an error, whose message is the whole reading's to give (its line,
// which section's error comes first), or it holds something this reader
// leaves to the whole reading (an encoding other than UTF-8, a document type
// declaration, a piece longer than a block can grow to). Tells `progress`
// the share of the file read, block by block, and stops there when asked.
// Throws only std::bad_alloc and Cancelled.
bool StreamProject(const std::string& path, const std::vector<StreamedSection>& sections,
                   size_t block, Progress& progress);

}  // namespace nilara
