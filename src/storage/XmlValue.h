// Reading values from a parsed project file, with the lookup rules every
// section follows: the first child of a name counts, a missing child reads as
// empty text, whitespace-only text reads as empty, and an element holding
// other elements cannot be read as a value.
#pragma once

#include <array>
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace nilara::xml {

// The first child element named `name` (a null node when there is none).
pugi::xml_node Child(const pugi::xml_node& parent, const char* name);

// The first child element of each of `names` (what Child gives for each),
// found in one pass over the children; a null node where there is none.
void Children(const pugi::xml_node& parent, const char* const* names, size_t count,
              pugi::xml_node* found);
template <size_t N>
std::array<pugi::xml_node, N> Children(const pugi::xml_node& parent,
                                       const char* const (&names)[N]) {
    std::array<pugi::xml_node, N> found;
    Children(parent, names, N, found.data());
    return found;
}

// The values below of an element itself (a null node reads as empty text).
std::string Text(const pugi::xml_node& element);
std::string Name(const pugi::xml_node& element);
// Text and Name as views, valid while the document and `buffer` are: no copy
// of the usual value, which the parsed document holds as it is.
std::string_view TextView(const pugi::xml_node& element, std::string& buffer);
std::string_view NameView(const pugi::xml_node& element, std::string& buffer);
int Integer(const pugi::xml_node& element);
double Double(const pugi::xml_node& element);

// The text of the child `name` of `parent`, without characters XML 1.0
// cannot carry; Name also turns tabs and line breaks into spaces.
std::string Text(const pugi::xml_node& parent, const char* name);
std::string Name(const pugi::xml_node& parent, const char* name);
int Integer(const pugi::xml_node& parent, const char* name);
bool Boolean(const pugi::xml_node& parent, const char* name);
long double Decimal(const pugi::xml_node& parent, const char* name);
// A decimal that must be finite as a double.
double Double(const pugi::xml_node& parent, const char* name);

// The parse options every load uses (text kept inside its element).
unsigned ParseOptions();

}  // namespace nilara::xml
