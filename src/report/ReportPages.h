// How a report is laid out on printed pages: a report's title block (its
// title, the lines of figures below it, the "Nama berkas" line) belongs with
// the start of its table and is never left alone at the foot of a page.
#pragma once

namespace nilara {

class ReportText;

// A block is a run of non-empty lines. A short block (at most
// kMaxHeadingLines) followed by exactly one empty line and more text heads
// what follows. At the first line of a heading block this gives how many
// lines from there must share a page: the heading blocks, the empty lines
// between them and the first kLinesOfTable lines of the block they head
// (the table's header and its first row). It gives 0 elsewhere, and when
// those lines would not fit on one page of `pageLines` lines anyway.
int LinesToKeepTogether(const ReportText& text, int index, int pageLines);

inline constexpr int kMaxHeadingLines = 8;
inline constexpr int kLinesOfTable = 2;

}  // namespace nilara
