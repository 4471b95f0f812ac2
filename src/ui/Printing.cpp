#include "ui/Printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "views/FormMemoCetak.h"

namespace nilara::ui {

int PrintLines(QPrinter& printer, TdmCetak& source) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    QFont font(QStringLiteral("Courier New"));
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
        if (onPage == linesPerPage) {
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
