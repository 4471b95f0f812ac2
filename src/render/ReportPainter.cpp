#include "render/ReportPainter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "report/ReportPages.h"
#include "views/FormMemoCetak.h"

namespace nilara {

namespace {

QFont ReportFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

}  // namespace

int ReportLinesPerPage(QPaintDevice& device, int pageHeight) {
    const QFontMetrics metrics(ReportFont(), &device);
    const int lineHeight = metrics.lineSpacing();
    const int footer = 2 * lineHeight;
    return std::max((pageHeight - footer) / lineHeight, 1);
}

PaintedPages PaintReportLines(QPainter& painter, QPagedPaintDevice& device, TdmCetak& source,
                              const std::function<void(int page)>& pageStarts) {
    const QFont font = ReportFont();
    painter.setFont(font);
    const QFontMetrics metrics(font, &device);
    const QRect page = painter.viewport();
    const int lineHeight = metrics.lineSpacing();
    const int linesPerPage = ReportLinesPerPage(device, page.height());

    PaintedPages painted{0, 1};
    const auto started = [&] {
        if (pageStarts) pageStarts(painted.pages);
    };
    started();
    auto footerLine = [&] {
        painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight),
                         Qt::AlignCenter, QStringLiteral("Halaman %1").arg(painted.pages));
    };
    if (!source.SourceMemo) {
        footerLine();
        return painted;
    }
    ReportPager pager(*source.SourceMemo, linesPerPage);
    for (source.First(); !source.Eof();) {
        if (pager.Place(source.RowIndex)) {
            footerLine();
            device.newPage();
            ++painted.pages;
            started();
        }
        const std::string_view line = source.GetRow();
        painter.drawText(0, pager.Row() * lineHeight + metrics.ascent(),
                         QString::fromUtf8(line.data(), static_cast<int>(line.size())));
        ++painted.lines;
    }
    footerLine();
    return painted;
}

}  // namespace nilara
