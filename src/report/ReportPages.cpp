#include "report/ReportPages.h"

#include <algorithm>
#include <string>

#include "report/ReportText.h"

namespace nilara {

int LinesToKeepTogether(const ReportText& text, int index, int pageLines) {
    const int count = text.Count();
    std::string buffer;
    auto empty = [&](int i) { return text.Line(i, buffer).empty(); };
    if (index < 0 || index >= count || empty(index) || (index > 0 && !empty(index - 1))) return 0;

    int start = index;
    bool headed = false;
    // Never looks further than a page ahead, so printing stays linear.
    while (start - index < pageLines) {
        int end = start;
        while (end < count && !empty(end) && end - start <= kMaxHeadingLines) ++end;
        const bool heading =
            end - start <= kMaxHeadingLines && end + 1 < count && empty(end) && !empty(end + 1);
        if (!heading) break;
        headed = true;
        start = end + 1;
    }
    if (!headed) return 0;
    int last = start;  // through the first lines of the block headed
    while (last < count && last - start < kLinesOfTable && !empty(last)) ++last;
    const int length = last - index;
    return length <= pageLines ? length : 0;
}

ReportPager::ReportPager(const ReportText& text, int pageLines)
    : text_(text), pageLines_(std::max(pageLines, 1)) {}

bool ReportPager::Place(int index) {
    const int keep = LinesToKeepTogether(text_, index, pageLines_);
    const bool breaks = onPage_ == pageLines_ || (onPage_ > 0 && onPage_ + keep > pageLines_);
    if (breaks) {
        ++pages_;
        onPage_ = 0;
    }
    row_ = onPage_++;
    return breaks;
}

int CountReportPages(const ReportText& text, int pageLines) {
    ReportPager pager(text, pageLines);
    for (int i = 0; i < text.Count(); ++i) pager.Place(i);
    return pager.Pages();
}

}  // namespace nilara
