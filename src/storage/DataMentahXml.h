// The Data_Mentah section of the project file: the raw answers written out
// and read back into a fresh object.
#pragma once

#include <pugixml.hpp>

namespace nilara {

class TDataMentah;
class XmlWriter;

void WriteSection(XmlWriter& out, const TDataMentah& raw);
// Reads the section under the document's root into `fresh`.
void ReadSection(const pugi::xml_node& root, TDataMentah& fresh);

}  // namespace nilara
