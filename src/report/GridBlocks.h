// Turns a grid into fixed-width report lines in blocks of columns: columns
// 0..lastRepeated open every line, and the following (paged) columns are
// taken while the widths counted so far stay within 45 characters.
//
// The lines are made from the grid's rows when they are read (a list of a
// million subjects is not held twice); before the grid changes or goes,
// they are made and kept.
#pragma once

#include <vector>

namespace nilara {

class TextGrid;
class ReportText;

inline constexpr int kBlockWidthLimit = 45;

void WriteGridBlocks(const TextGrid& grid, const std::vector<int>& widths, int lastRepeated,
                     bool shortenPaged, ReportText& memo);

}  // namespace nilara
