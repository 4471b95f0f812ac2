#include "ui/Printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "report/ReportPages.h"
#include "ui/Colors.h"
#include "views/FormMemoCetak.h"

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
    QFont font(kMonoFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const QRect page = painter.viewport();
    const int lineHeight = metrics.lineSpacing();
    const int footer = 2 * lineHeight;
    const int linesPerPage = std::max((page.height() - footer) / lineHeight, 1);

    int printed = 0, onPage = 0, pageNumber = 1;
    auto footerLine = [&] {
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight),
                         Qt::AlignCenter, QStringLiteral("Halaman %1").arg(pageNumber));
    };
    for (source.First(); !source.Eof();) {
        // A title block that would not fit with the start of its table
        // goes to the next page with it.
        const int keep = LinesToKeepTogether(*source.SourceMemo, source.RowIndex, linesPerPage);
        if (onPage == linesPerPage || (onPage > 0 && onPage + keep > linesPerPage)) {
            footerLine();
            printer.newPage();
            ++pageNumber;
            onPage = 0;
        }
        const std::string_view line = source.GetRow();
        painter.drawText(0, onPage * lineHeight + metrics.ascent(),
                         QString::fromUtf8(line.data(), static_cast<int>(line.size())));
        ++onPage;
        ++printed;
    }
    footerLine();
    painter.end();
    return printed;
}

}  // namespace nilara::ui
