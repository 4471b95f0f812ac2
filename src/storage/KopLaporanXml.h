// The Kop_Laporan section of the project file: the heading of the summary
// report. Written only when the project has one, so that a project without
// it is saved byte for byte as before; a file without it reads as no heading.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TKopLaporan;
class XmlWriter;

void WriteSection(XmlWriter& out, const TKopLaporan& kop);
// Reads the section under the document's root into `fresh` (emptied first);
// returns 0, the rows it claims (it has none).
int ReadSection(const pugi::xml_node& root, TKopLaporan& fresh);

}  // namespace nilara
