#include "ui/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "render/ReportPainter.h"

namespace nilara::ui {

namespace {

// Printers cut what lies near the paper's edge; keep this much clear, or
// the printer's own minimum where that is larger.
constexpr qreal kMarginMm = 15;

void UseSafeMargins(QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = layout.minimumMargins();
    const QMarginsF current = layout.margins();
    auto side = [](qreal min, qreal now) { return std::max({kMarginMm, min, now}); };
    printer.setPageMargins(
        QMarginsF(side(minimum.left(), current.left()), side(minimum.top(), current.top()),
                  side(minimum.right(), current.right()), side(minimum.bottom(), current.bottom())),
        QPageLayout::Millimeter);
}

}  // namespace

int PrintLines(QPrinter& printer, TdmCetak& source) {
    printer.setFullPage(false);
    UseSafeMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const int printed = PaintReportLines(painter, printer, source).lines;
    painter.end();
    return printed;
}

}  // namespace nilara::ui
