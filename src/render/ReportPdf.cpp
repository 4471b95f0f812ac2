#include "render/ReportPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <utility>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "render/ChartFile.h"
#include "render/ChartPainter.h"
#include "render/RenderMessages.h"
#include "render/ReplaceFileDevice.h"
#include "render/ReportPainter.h"
#include "report/ReportPages.h"
#include "storage/ReplaceFile.h"
#include "views/FormMemoCetak.h"

namespace nilara {

namespace {

// The page margins printing keeps clear.
constexpr qreal kMarginMm = 15;

void SetUpWriter(QPdfWriter& writer) {
    writer.setCreator(QStringLiteral("Nilara"));
    writer.setTitle(QStringLiteral("Laporan Nilara"));
    // The charts size their text for a screen's resolution, as in their
    // own PDF files.
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

// The charts after the report's text, a page each.
int ChartPages(const ReportCharts& charts) {
    return 2 + static_cast<int>(charts.Plots.size());
}

}  // namespace

int ReportPdfPages(const ReportText& report, const ReportCharts& charts) {
    // A writer never painted on writes nothing; it gives the page's size and
    // the font's metrics at the PDF's resolution.
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    SetUpWriter(writer);
    return CountReportPages(report, ReportLinesPerPage(writer, writer.height())) +
           ChartPages(charts);
}

void SaveReportPdf(const ReportText& report, const ReportCharts& charts, char decimalSeparator,
                   const std::string& path, Progress& progress) {
    ReplaceFile target(path, {msg::kCannotWriteReport, msg::kCannotWriteReport});
    ReplaceFileDevice file(target);
    {
        QPdfWriter writer(&file);
        SetUpWriter(writer);
        QPainter painter;
        if (!painter.begin(&writer))
            throw IoError(FormatMessage(msg::kCannotWriteReport, {path, "PDF"}));
        // Counting the pages first costs a pass over the lines without
        // drawing, little beside the drawing.
        const int total = CountReportPages(report, ReportLinesPerPage(writer, writer.height())) +
                          ChartPages(charts);
        // The counts grouped as the choice of the report names its pages.
        const auto pageStarts = [&](int page) {
            progress.Stage(FormatMessage(
                msg::kMenulisHalaman,
                {FormatCount(page, decimalSeparator), FormatCount(total, decimalSeparator)}));
            progress.Done(static_cast<double>(page - 1) / total);
            progress.CheckCancel();
        };
        TdmCetak source;
        source.SourceMemo = &report;
        const int textPages = PaintReportLines(painter, writer, source, pageStarts).pages;

        // The charts follow, a landscape page each, at the size of their files.
        std::vector<std::pair<QSize, ChartPaint>> pages;
        pages.emplace_back(kChartFileSize, [&](QPainter& p, const QRectF& r) {
            PaintHistogram(p, r, charts.Histogram, decimalSeparator);
        });
        pages.emplace_back(kMapFileSize, [&](QPainter& p, const QRectF& r) {
            PaintDDMap(p, r, charts.Map, decimalSeparator);
        });
        for (const OptionPlotData& plot : charts.Plots)
            pages.emplace_back(kChartFileSize,
                               [&plot, decimalSeparator](QPainter& p, const QRectF& r) {
                                   PaintOptionPlot(p, r, plot, decimalSeparator);
                               });
        writer.setPageOrientation(QPageLayout::Landscape);
        int page = textPages;
        for (const auto& [size, paint] : pages) {
            pageStarts(++page);
            writer.newPage();
            const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
            // The new page's orientation, and the font charts start from.
            painter.setViewport(QRect(QPoint(0, 0), page.size()));
            painter.setWindow(QRect(QPoint(0, 0), page.size()));
            painter.setFont(QFont());
            PaintFitted(painter, QRect(QPoint(0, 0), page.size()), size, paint);
        }
        painter.end();
    }
    progress.CheckCancel();  // the last chance to keep the old file
    target.Commit(file.Error());
    progress.Done(1);
}

}  // namespace nilara
