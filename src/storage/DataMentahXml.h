// The Data_Mentah section of the project file: the raw answers written out
// and read back into a fresh object.
#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace nilara {

class TDataMentah;
class XmlWriter;
class RowBatch;

void WriteSection(XmlWriter& out, const TDataMentah& raw);
// Reads the section under the document's root into `fresh`.
void ReadSection(const pugi::xml_node& root, TDataMentah& fresh);

// Everything of the section but its rows, from the document's root, into
// `fresh`; returns the number of rows the section claims (its JumItem).
int ReadValues(const pugi::xml_node& root, TDataMentah& fresh);
// The rows of a run of the section's row elements (any thread may read).
std::unique_ptr<RowBatch> ReadJawabanRows(const std::vector<pugi::xml_node>& elements);
// The same from the text of a run of `rows` rows written as this program
// writes them; none for a run in another shape, which the parser reads.
std::unique_ptr<RowBatch> ReadPlainJawabanRows(std::string_view text, size_t rows);

}  // namespace nilara
