// The Paket_Soal section of the project file: the map of a test given as
// several forms, one Peta element per position of a paket, and each
// subject's paket as its 1-based place among the map's pakets, all in one
// value. Written only when the project has forms, so that a project without
// them is saved byte for byte as before; a file without it reads as none.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TPaketSoal;
class XmlWriter;

void WriteSection(XmlWriter& out, const TPaketSoal& forms);
// Reads the section under the document's root into `fresh` (emptied first);
// returns 0, the rows it claims. Throws FileFormatError for a map that does
// not pass its check or a subject's paket that is not in it.
int ReadSection(const pugi::xml_node& root, TPaketSoal& fresh);

}  // namespace nilara
