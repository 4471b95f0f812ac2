// The report's lines painted as printing pages them: a fixed-pitch font, a
// title block kept on one page with the start of its table, "Halaman N" at
// the foot of each page. The printer and the PDF report share it.
#pragma once

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

namespace nilara {

class TdmCetak;

struct PaintedPages {
    int lines = 0;
    int pages = 0;
};

// The lines of a report page `pageHeight` device pixels high, the foot line
// kept clear.
int ReportLinesPerPage(QPaintDevice& device, int pageHeight);

// Paints every line the source delivers on `device`, which `painter` is
// active on, starting on the current page; the painter stays active on the
// last page, so the caller can go on drawing after a newPage. `pageStarts`,
// if given, is told the number of each page before its lines are drawn.
PaintedPages PaintReportLines(QPainter& painter, QPagedPaintDevice& device, TdmCetak& source,
                              const std::function<void(int page)>& pageStarts = {});

}  // namespace nilara
