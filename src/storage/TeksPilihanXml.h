// The Teks_Pilihan section of the project file: the option texts of a test
// imported from Google Forms or Moodle, one Pilihan element per lettered
// text. Written only when the project has texts, so that a project without
// them is saved byte for byte as before; a file without it reads as none.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TTeksPilihan;
class XmlWriter;

void WriteSection(XmlWriter& out, const TTeksPilihan& texts);
// Reads the section under the document's root into `fresh` (emptied first);
// returns 0, the rows it claims (its elements are read with the rest).
// Throws FileFormatError for an item or a letter out of range.
int ReadSection(const pugi::xml_node& root, TTeksPilihan& fresh);

}  // namespace nilara
