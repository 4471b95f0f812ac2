/*
 * Writes charts to a file whose kind, PNG, SVG or PDF, comes from the path's extension. Output
 * goes through a ReplaceFile wrapped as a Qt device; each chart page is a paint callback that is
 * drawn into an image, an SVG generator or a PDF writer. PNG and SVG take only the first page,
 * while PDF puts each page on its own landscape A4 page. Commit gets the device's error, or EIO
 * when PNG encoding failed, or 0.
 */
#include "render/ChartFile.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cerrno>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "render/RenderMessages.h"
#include "render/ReplaceFileDevice.h"
#include "storage/ReplaceFile.h"

namespace nilara {

namespace {

// Ignores ASCII case in `text` only: "Chart.PNG" ends with ".png", so `end` must be lower-case.
bool EndsWith(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        const char c = text[text.size() - end.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != end[i]) return false;
    }
    return true;
}

}  // namespace

void PaintFitted(QPainter& painter, const QRect& page, QSize size, const ChartPaint& paint) {
    const QSizeF area(size);
    // Example: a page of 800 by 600 and a size of 400 by 400 give scale 1.5; the 600 by 600 chart
    // is then offset by 100 to the right and 0 down to center it.
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    painter.save();
    painter.translate(page.left() + (page.width() - area.width() * scale) / 2,
                      page.top() + (page.height() - area.height() * scale) / 2);
    painter.scale(scale, scale);
    paint(painter, QRectF(QPointF(0, 0), area));
    painter.restore();
}

void SaveCharts(const std::vector<ChartPaint>& pages, QSize size, const std::string& path) {
    const bool png = EndsWith(path, ".png"), svg = EndsWith(path, ".svg"),
               pdf = EndsWith(path, ".pdf");
    if (!png && !svg && !pdf) throw InputError(FormatMessage(msg::kChartKindUnknown, path));
    ReplaceFile target(path, {msg::kCannotWriteChart, msg::kCannotWriteChart});
    ReplaceFileDevice file(target);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    bool encoded = true;
    if (png) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            if (!pages.empty()) pages.front()(painter, area);
        }
        encoded = image.save(&file, "PNG");
    } else if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(area);
        generator.setTitle(QStringLiteral("Nilara"));
        // This painter ends with its block, which finishes the SVG before Commit.
        QPainter painter(&generator);
        if (!pages.empty()) pages.front()(painter, area);
    } else {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setResolution(96);
        writer.setCreator(QStringLiteral("Nilara"));
        QPainter painter(&writer);
        // The chart keeps its own proportions, scaled to the page.
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        const double scale = std::min(page.width() / area.width(), page.height() / area.height());
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) writer.newPage();
            painter.save();
            // The chart is scaled from the rect's top-left corner and is not centered on the page.
            painter.scale(scale, scale);
            pages[i](painter, area);
            painter.restore();
        }
    }
    // A device error comes first; a PNG that failed to encode becomes EIO. SVG and PDF never set
    // encoded to false.
    target.Commit(file.Error() != 0 ? file.Error() : encoded ? 0 : EIO);
}

}  // namespace nilara
