// TFPilihLaporan: before the PDF report or the workbook is written, the
// choice between the whole of it and the one without the per-subject lists.
// For the PDF it says how many pages each has, so that a report of a
// thousand pages is never made by accident.
#pragma once

#include <string>

#include "views/ResultWindows.h"

namespace nilara {

class TFPilihLaporan {
  public:
    enum class Kind { Pdf, Workbook };

    // The dialog for the PDF report: the subjects and each report's pages.
    // The choice starts at the whole report unless it has more than
    // kManyPages pages.
    void ForPdf(long long subjects, int fullPages, int shortPages, char decimalSeparator);
    // The dialog for the workbook; the choice starts at the whole workbook.
    void ForWorkbook(long long subjects, char decimalSeparator);

    ReportScope Choice = ReportScope::Full;

    Kind What() const { return kind_; }
    int FullPages() const { return fullPages_; }
    int ShortPages() const { return shortPages_; }

    std::string Caption() const;    // the title bar
    std::string Question() const;   // above the two choices
    std::string FullText() const;   // the whole report
    std::string ShortText() const;  // without the per-subject lists

  private:
    Kind kind_ = Kind::Pdf;
    long long subjects_ = 0;
    int fullPages_ = 0;
    int shortPages_ = 0;
    char separator_ = '.';
};

inline constexpr int kManyPages = 100;

}  // namespace nilara
