// The Peta_KD section of the project file: the KKM and each item's KD, one
// ButirKD element per item of the map. Written only when the project has a
// map or a KKM of its own, so that a project without them is saved byte for
// byte as before; a file without it reads as no map and the default KKM.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TPetaKd;
class XmlWriter;

void WriteSection(XmlWriter& out, const TPetaKd& map);
// Reads the section under the document's root into `fresh` (emptied first);
// returns 0, the rows it claims (its elements are read with the rest).
// Throws FileFormatError for a KKM out of range, or an item out of range,
// named twice or without a KD code.
int ReadSection(const pugi::xml_node& root, TPetaKd& fresh);

}  // namespace nilara
