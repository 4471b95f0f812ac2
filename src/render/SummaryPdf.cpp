#include "render/SummaryPdf.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "core/Errors.h"
#include "core/ItemAdvice.h"
#include "core/NumberText.h"
#include "core/SummaryTables.h"
#include "core/TextGrid.h"
#include "render/ChartFile.h"
#include "render/ChartPainter.h"
#include "render/RenderMessages.h"
#include "render/ReplaceFileDevice.h"
#include "storage/ReplaceFile.h"
#include "views/TableGrid.h"

namespace nilara {

namespace {

constexpr qreal kMarginMm = 15;
constexpr int kGap = 12;            // between the blocks of a page
constexpr int kPad = 2;             // around the text of a cell
constexpr int kSide = 4;            // beside it, so that columns stay apart
constexpr int kCaptionWidth = 240;  // a record's captions

QFont Font(int points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A table as its window shows it (the same text, decimals and marks), with
// the table's column behind each column of the grid.
struct Shown {
    TextGrid grid;
    std::vector<const TableColumn*> columns;
};

Shown Show(const ResultTable& table, char separator) {
    Shown shown;
    SetupTableGrid(shown.grid, table);
    FillTableGrid(shown.grid, table, separator);
    for (const TableColumn& column : table.Columns)
        if (column.InGrid && !column.PairSecond) shown.columns.push_back(&column);
    return shown;
}

Qt::Alignment AlignmentOf(const TableColumn& column) {
    switch (column.Kind) {
        case ColumnKind::Integer:
        case ColumnKind::Number:
            return Qt::AlignRight;
        case ColumnKind::Letter:
        case ColumnKind::Bool:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

class Pages {
  public:
    Pages(QPainter& painter, QPdfWriter& writer)
        : painter_(painter),
          writer_(writer),
          width_(writer.width()),
          height_(writer.height() - Metrics(Font(8)).lineSpacing() * 2) {}

    int Width() const { return width_; }
    // Below this the foot line goes.
    int Bottom() const { return height_; }
    QFontMetrics Metrics(const QFont& font) { return QFontMetrics(font, &writer_); }

    // A line of text in `font` at `y`; returns the y below it.
    int Line(const QString& text, const QFont& font, int y,
             Qt::Alignment alignment = Qt::AlignLeft) {
        painter_.setFont(font);
        const int height = Metrics(font).lineSpacing();
        painter_.drawText(QRect(0, y, width_, height), alignment | Qt::AlignVCenter, text);
        return y + height;
    }

    // Text wrapped into `width` pixels: its height.
    int WrappedHeight(const QString& text, const QFont& font, int width) {
        return Metrics(font)
            .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, text)
            .height();
    }

    void Wrapped(const QRect& box, const QString& text, const QFont& font,
                 Qt::Alignment alignment) {
        painter_.setFont(font);
        painter_.drawText(box, alignment | Qt::AlignTop | Qt::TextWordWrap, text);
    }

    void Fill(const QRect& box, const QColor& color) { painter_.fillRect(box, color); }
    void Rule(int y) {
        painter_.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0));
        painter_.drawLine(0, y, width_, y);
        painter_.setPen(Qt::black);
    }

    void Foot(int page, int pages) {
        const QFont font = Font(8);
        painter_.setFont(font);
        const int height = Metrics(font).lineSpacing();
        painter_.drawText(QRect(0, writer_.height() - height, width_, height), Qt::AlignCenter,
                          QStringLiteral("Halaman %1 dari %2").arg(page).arg(pages));
    }

    QPainter& Painter() { return painter_; }

  private:
    QPainter& painter_;
    QPdfWriter& writer_;
    int width_, height_;
};

// A record's lines of caption and value from `y`; returns the y below them.
int PaintRecord(Pages& pages, const ResultTable& table, char separator, int y) {
    const Shown shown = Show(table, separator);
    const QFont font = Font(9);
    const int valueWidth = pages.Width() - kCaptionWidth;
    for (int row = 1; row < shown.grid.RowCount(); ++row) {
        const QString caption = Q(shown.grid.Cell(1, row));
        const QString value = Q(shown.grid.Cell(2, row));
        const int height = std::max(pages.WrappedHeight(caption, font, kCaptionWidth - kPad),
                                    pages.WrappedHeight(value, font, valueWidth)) +
                           2;
        pages.Wrapped(QRect(0, y, kCaptionWidth - kPad, height), caption, font, Qt::AlignLeft);
        pages.Wrapped(QRect(kCaptionWidth, y, valueWidth, height), value, font, Qt::AlignLeft);
        y += height;
    }
    return y;
}

// The item lines: the columns' widths in proportion to the window's, a row
// as high as its longest wrapped text.
struct ItemLayout {
    Shown shown;
    std::vector<int> left, width;
    int headerHeight = 0;
    std::vector<int> rowHeights;  // of grid rows 1, 2, ...
};

ItemLayout LayOutItems(Pages& pages, const ResultTable& table, char separator) {
    ItemLayout layout{Show(table, separator), {}, {}, 0, {}};
    const TextGrid& grid = layout.shown.grid;
    int total = 0;
    for (int c = 0; c < grid.ColCount(); ++c) total += grid.ColWidth(c);
    int x = 0;
    for (int c = 0; c < grid.ColCount(); ++c) {
        const int w = c + 1 == grid.ColCount()
                          ? pages.Width() - x
                          : grid.ColWidth(c) * pages.Width() / std::max(total, 1);
        layout.left.push_back(x);
        layout.width.push_back(w);
        x += w;
    }
    const auto height = [&](int row, const QFont& font) {
        int h = 0;
        for (int c = 0; c < grid.ColCount(); ++c)
            h = std::max(
                h, pages.WrappedHeight(Q(grid.Cell(c, row)), font, layout.width[c] - 2 * kSide));
        return h + 2 * kPad;
    };
    layout.headerHeight = height(0, Font(8, true));
    for (int row = 1; row < grid.RowCount(); ++row)
        layout.rowHeights.push_back(height(row, Font(8)));
    return layout;
}

void PaintItemRow(Pages& pages, const ItemLayout& layout, int row, int y, int height) {
    const TextGrid& grid = layout.shown.grid;
    const bool header = row == 0;
    if (header) pages.Fill(QRect(0, y, pages.Width(), height), QColor(0xE4, 0xE4, 0xE4));
    const QFont font = Font(8, header);
    for (int c = 0; c < grid.ColCount(); ++c) {
        const Qt::Alignment alignment =
            header ? Qt::AlignHCenter : AlignmentOf(*layout.shown.columns[c]);
        pages.Wrapped(
            QRect(layout.left[c] + kSide, y + kPad, layout.width[c] - 2 * kSide, height - 2 * kPad),
            Q(grid.Cell(c, row)), font, alignment);
    }
    pages.Rule(y + height);
}

// The heading's values in one line, to tell a page of item lines apart.
QString HeadingLine(const ResultTable& heading) {
    QStringList parts;
    if (!heading.Rows.empty())
        for (const CellValue& value : heading.Rows[0])
            if (const auto* text = std::get_if<std::string>(&value); text && !text->empty())
                parts << Q(*text);
    return parts.join(QStringLiteral(" \u00b7 "));
}

}  // namespace

int SaveSummaryPdf(const SummaryReport& report, char separator, const std::string& path) {
    if (report.Tables.size() <= kSummaryItemTable)
        throw NilaraError("the summary report needs its three tables");
    const ResultTable& heading = report.Tables[kSummaryHeadingTable];
    const ResultTable& test = report.Tables[kSummaryTestTable];
    const ResultTable& items = report.Tables[kSummaryItemTable];

    ReplaceFile target(path, {msg::kCannotWriteReport, msg::kCannotWriteReport});
    ReplaceFileDevice file(target);
    int pageCount = 0;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Nilara"));
        writer.setTitle(QStringLiteral("Laporan Ringkas"));
        writer.setResolution(96);  // as the PDF report, for the chart's text
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw IoError(FormatMessage(msg::kCannotWriteReport, {path, "PDF"}));
        Pages pages(painter, writer);

        // The item lines first laid out, so that every foot knows the pages.
        const ItemLayout layout = LayOutItems(pages, items, separator);
        const QFont title = Font(13, true), section = Font(10, true);
        const int itemsTop =
            pages.Metrics(section).lineSpacing() + pages.Metrics(Font(8)).lineSpacing() + kGap / 2;
        std::vector<size_t> pageStarts{0};  // the first row of each page of item lines
        int y = itemsTop + layout.headerHeight;
        for (size_t r = 0; r < layout.rowHeights.size(); ++r) {
            if (y + layout.rowHeights[r] > pages.Bottom() && r > pageStarts.back()) {
                pageStarts.push_back(r);
                y = itemsTop + layout.headerHeight;
            }
            y += layout.rowHeights[r];
        }
        pageCount = 1 + static_cast<int>(pageStarts.size());

        // Page 1: the heading, the test in brief, the histogram, the rules.
        y = pages.Line(Q(heading.Title), title, 0, Qt::AlignHCenter) + kGap / 2;
        y = PaintRecord(pages, heading, separator, y) + kGap / 2;
        pages.Rule(y);
        y = pages.Line(Q(test.Title), section, y + kGap / 2);
        y = PaintRecord(pages, test, separator, y) + kGap;

        const QFont small = Font(8), smallBold = Font(8, true);
        QStringList rules;
        int number = 0;
        for (const AdviceRule& rule : AdviceRules())
            rules << QStringLiteral("%1. %2").arg(++number).arg(Q(AdviceRuleText(rule, separator)));
        rules << Q(kAdviceSources);
        int legendHeight = pages.Metrics(smallBold).lineSpacing();
        for (const QString& line : rules)
            legendHeight += pages.WrappedHeight(line, small, pages.Width());
        const int chartBottom = pages.Bottom() - legendHeight - kGap;
        PaintFitted(painter, QRect(0, y, pages.Width(), std::max(chartBottom - y, 1)),
                    kChartFileSize, [&](QPainter& p, const QRectF& area) {
                        PaintHistogram(p, area, report.Histogram, separator);
                    });
        painter.setFont(small);
        painter.setPen(Qt::black);
        y = pages.Line(QStringLiteral("Saran tiap butir, menurut aturan berikut:"), smallBold,
                       chartBottom + kGap);
        for (const QString& line : rules) {
            const int height = pages.WrappedHeight(line, small, pages.Width());
            pages.Wrapped(QRect(0, y, pages.Width(), height), line, small, Qt::AlignLeft);
            y += height;
        }
        pages.Foot(1, pageCount);

        // Then the item lines, their captions at the top of each page.
        const QString recap = HeadingLine(heading);
        for (size_t page = 0; page < pageStarts.size(); ++page) {
            writer.newPage();
            QString caption = Q(items.Title);
            if (page > 0) caption += QStringLiteral(" (lanjutan)");
            y = pages.Line(caption, section, 0);
            y = pages.Line(recap, small, y) + kGap / 2;
            PaintItemRow(pages, layout, 0, y, layout.headerHeight);
            y += layout.headerHeight;
            const size_t end =
                page + 1 < pageStarts.size() ? pageStarts[page + 1] : layout.rowHeights.size();
            for (size_t r = pageStarts[page]; r < end; ++r) {
                PaintItemRow(pages, layout, static_cast<int>(r) + 1, y, layout.rowHeights[r]);
                y += layout.rowHeights[r];
            }
            pages.Foot(static_cast<int>(page) + 2, pageCount);
        }
        painter.end();
    }
    target.Commit(file.Error());
    return pageCount;
}

}  // namespace nilara
