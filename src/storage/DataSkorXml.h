// The Data_Skor section of the project file: the scores and the weights
// written out and read back into a fresh object.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TDataSkor;
class XmlWriter;

void WriteSection(XmlWriter& out, const TDataSkor& scores);
// Reads the section under the document's root into `fresh`.
void ReadSection(const pugi::xml_node& root, TDataSkor& fresh);

}  // namespace nilara
