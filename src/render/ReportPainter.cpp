#include "render/ReportPainter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "report/ReportPages.h"
#include "views/FormMemoCetak.h"

namespace nilara {

PaintedPages PaintReportLines(QPainter& painter, QPagedPaintDevice& device, TdmCetak& source) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font, &device);
    const QRect page = painter.viewport();
    const int lineHeight = metrics.lineSpacing();
    const int footer = 2 * lineHeight;
    const int linesPerPage = std::max((page.height() - footer) / lineHeight, 1);

    PaintedPages painted{0, 1};
    int onPage = 0;
    auto footerLine = [&] {
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight),
                         Qt::AlignCenter, QStringLiteral("Halaman %1").arg(painted.pages));
    };
    for (source.First(); !source.Eof();) {
        // A title block that would not fit with the start of its table
        // goes to the next page with it.
        const int keep = LinesToKeepTogether(*source.SourceMemo, source.RowIndex, linesPerPage);
        if (onPage == linesPerPage || (onPage > 0 && onPage + keep > linesPerPage)) {
            footerLine();
            device.newPage();
            ++painted.pages;
            onPage = 0;
        }
        const std::string_view line = source.GetRow();
        painter.drawText(0, onPage * lineHeight + metrics.ascent(),
                         QString::fromUtf8(line.data(), static_cast<int>(line.size())));
        ++onPage;
        ++painted.lines;
    }
    footerLine();
    return painted;
}

}  // namespace nilara
