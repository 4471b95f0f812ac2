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

// Places a report's lines on pages of `pageLines` lines, in order, as
// printing does: a line starts a new page when the page is full, or when it
// heads a block (LinesToKeepTogether) that would not fit on the rest of the
// page. Printing and the page count of a report share it, so the count is
// the number of pages printed.
class ReportPager {
  public:
    ReportPager(const ReportText& text, int pageLines);

    // Places line `index`, the one after the line placed last; true when it
    // starts a new page.
    bool Place(int index);
    // The row of the line placed last on its page, from 0.
    int Row() const { return row_; }
    // The pages so far (1 before any line).
    int Pages() const { return pages_; }

  private:
    const ReportText& text_;
    int pageLines_;
    int onPage_ = 0;
    int row_ = 0;
    int pages_ = 1;
};

// The pages the whole text takes.
int CountReportPages(const ReportText& text, int pageLines);

}  // namespace nilara
