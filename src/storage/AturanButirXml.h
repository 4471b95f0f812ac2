// The Aturan_Butir section of the project file: the items with several keys
// or voided (one Butir element each, its rule as RuleText writes it) and the
// log of the changes (one Perubahan element each, the rule before and
// after). Written only when the project has a rule or a logged change, so
// that a project without them is saved byte for byte as before; a file
// without it reads as none.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TAturanButir;
class XmlWriter;

void WriteSection(XmlWriter& out, const TAturanButir& rules);
// Reads the section under the document's root into `fresh` (emptied first);
// returns 0, the rows it claims (its elements are read with the rest).
// Throws FileFormatError for an item out of range or a rule it cannot read.
int ReadSection(const pugi::xml_node& root, TAturanButir& fresh);

}  // namespace nilara
