/*
 * Paints the program's charts with QPainter into a caller-given rectangle: a score histogram with
 * its frequency table, a difficulty–discrimination map, one option plot per item, a Wright map on
 * the logit scale and a bar chart of daya serap per KD. Each public painter saves the painter
 * state, fills its area white, draws a title, then works out a Frame that maps data values onto a
 * plot rectangle and draws through the shared helpers Axes, Marker and Legend before restoring the
 * state. PlaceMapLabels and LayOutKdChart compute label spots and bar rectangles without drawing.
 * PaintDDMap and PaintKdChart call them with the same area and data, so painting and layout land
 * on the same coordinates.
 */
#include "render/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/NumberText.h"

namespace nilara {

namespace {

// Colours that also differ in lightness, for grey print.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kGrid(0xd8, 0xd8, 0xd8);
const QColor kBar(0x4a, 0x6f, 0xa5);
const QColor kMean(0xc0, 0x39, 0x2b);
const QColor kWarn(0xe6, 0x7e, 0x22);
const QColor kBand(0xee, 0xee, 0xee);
// Index 0 marks the items on the map; the option plot cycles its distractors through indexes 1 to
// 5.
const QColor kSeries[] = {QColor(0x1b, 0x3a, 0x6b), QColor(0xe6, 0x7e, 0x22),
                          QColor(0x2e, 0x8b, 0x57), QColor(0x8e, 0x44, 0xad),
                          QColor(0x7f, 0x7f, 0x7f), QColor(0xc0, 0x39, 0x2b)};
// Dash patterns for the distractor lines, cycled four at a time.
const Qt::PenStyle kDashes[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Number(double value, int decimals, char separator) {
    return Q(FormatFixed(value, 0, decimals, separator));
}

// A round step for about `ticks` ticks over `span`.
double TickStep(double span, int ticks) {
    // A span of zero or less has no ticks to space, so a step of 1 keeps callers from dividing by
    // zero.
    if (span <= 0) return 1;
    const double raw = span / ticks;
    // The step is rounded up to 1, 2, 5 or 10 times the power of ten under the raw step. For span
    // 37 and 5 ticks, raw is 7.4 and power 1, so 1, 2 and 5 fall short and 10 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= raw) return step * power;
    return 10 * power;
}

int DecimalsOf(double step) {
    // Decimals enough to tell adjacent ticks apart: 0.2 gives ceil(0.699) = 1 and 0.05 gives 2.
    // The 1e-9 stops an exact power such as 0.1 from rounding up to 2 through floating error.
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// The plot's frame: value ranges mapped onto a rectangle.
struct Frame {
    QRectF plot;
    // The value ranges shown on each axis; X and Y divide by x1 - x0 and y1 - y0.
    double x0, x1, y0, y1;
    double X(double x) const { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); }
    // Screen y grows downward, so y0 sits on the plot's bottom edge and y1 on its top.
    double Y(double y) const { return plot.bottom() - (y - y0) / (y1 - y0) * plot.height(); }
};

// Starts from the painter's current font so that other attributes carry over, then fixes family,
// size and weight.
QFont Sized(const QPainter& painter, double points, bool bold = false) {
    QFont font = painter.font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Title(QPainter& painter, const QRectF& area, const QString& title) {
    painter.setFont(Sized(painter, 12, true));
    painter.setPen(kInk);
    // The title fills a 28 pixel band at the top of the area, and every plot starts at least 40
    // pixels down to clear it.
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 28),
                     Qt::AlignCenter | Qt::TextWordWrap, title);
}

// Gridlines, ticks and their labels, the axis titles.
void Axes(QPainter& painter, const Frame& f, double xStep, double yStep, const QString& xTitle,
          const QString& yTitle, char separator, bool xTicks = true) {
    painter.setFont(Sized(painter, 8));
    const QFontMetricsF metrics(painter.font());
    const int xDecimals = DecimalsOf(xStep), yDecimals = DecimalsOf(yStep);
    // Gridlines start at the first multiple of yStep at or above y0 and run through y1. The 1e-9
    // lets a multiple that lands on either end through float error still count.
    for (double y = std::ceil(f.y0 / yStep - 1e-9) * yStep; y <= f.y1 + 1e-9; y += yStep) {
        painter.setPen(QPen(kGrid, 0.8));
        painter.drawLine(QPointF(f.plot.left(), f.Y(y)), QPointF(f.plot.right(), f.Y(y)));
        painter.setPen(kInk);
        const QString label = Number(y, yDecimals, separator);
        // Labels sit right-aligned in a 50 pixel box ending 6 pixels left of the plot, in the 80
        // pixel margin each plot keeps on its left.
        painter.drawText(QRectF(f.plot.left() - 56, f.Y(y) - 8, 50, 16),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    if (xTicks) {
        for (double x = std::ceil(f.x0 / xStep - 1e-9) * xStep; x <= f.x1 + 1e-9; x += xStep) {
            painter.setPen(kInk);
            painter.drawLine(QPointF(f.X(x), f.plot.bottom()),
                             QPointF(f.X(x), f.plot.bottom() + 4));
            painter.drawText(QRectF(f.X(x) - 30, f.plot.bottom() + 5, 60, 16), Qt::AlignCenter,
                             Number(x, xDecimals, separator));
        }
    }
    painter.setPen(QPen(kInk, 1.2));
    painter.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
    painter.drawLine(f.plot.bottomLeft(), f.plot.topLeft());
    painter.setFont(Sized(painter, 9));
    painter.drawText(QRectF(f.plot.left(), f.plot.bottom() + 22, f.plot.width(), 18),
                     Qt::AlignCenter, xTitle);
    painter.save();
    // The y title is drawn rotated about a point left of the tick labels, one text height further
    // out, centred on the plot's height.
    painter.translate(f.plot.left() - 62 - metrics.height(), f.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-f.plot.height() / 2, -10, f.plot.height(), 20), Qt::AlignCenter,
                     yTitle);
    painter.restore();
}

void Marker(QPainter& painter, QPointF at, int shape, double size) {
    const double r = size / 2;
    // Shapes cycle by index modulo 4: circle, square, triangle, diamond. A negative index also
    // falls to the diamond.
    switch (shape % 4) {
        case 0:
            painter.drawEllipse(at, r, r);
            break;
        case 1:
            painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
            break;
        case 2:
            painter.drawPolygon(QPolygonF({QPointF(at.x(), at.y() - r * 1.2),
                                           QPointF(at.x() + r * 1.1, at.y() + r * 0.9),
                                           QPointF(at.x() - r * 1.1, at.y() + r * 0.9)}));
            break;
        default:
            painter.drawPolygon(
                QPolygonF({QPointF(at.x(), at.y() - r * 1.3), QPointF(at.x() + r * 1.3, at.y()),
                           QPointF(at.x(), at.y() + r * 1.3), QPointF(at.x() - r * 1.3, at.y())}));
            break;
    }
}

// A legend entry: a short line (or a swatch) and its text.
struct LegendEntry {
    QString text;
    QPen pen;
    QBrush swatch = Qt::NoBrush;  // a filled box instead of a line
    // -1 draws no marker; any other value is the shape passed to Marker.
    int marker = -1;
    QBrush markerFill = Qt::NoBrush;
};

// Entries stack downward 18 pixels apart from topLeft, with each text starting 34 pixels right of
// it. Pen and brush are left as the last entry set them, apart from the reset after each marker.
void Legend(QPainter& painter, QPointF topLeft, const std::vector<LegendEntry>& entries) {
    painter.setFont(Sized(painter, 8.5));
    double y = topLeft.y();
    for (const LegendEntry& e : entries) {
        const QPointF mid(topLeft.x() + 14, y + 8);
        // A swatch entry ignores its pen for the box and draws it with a thin ink outline.
        if (e.swatch.style() != Qt::NoBrush) {
            painter.setPen(QPen(kInk, 0.6));
            painter.setBrush(e.swatch);
            painter.drawRect(QRectF(topLeft.x() + 4, y + 2, 20, 12));
        } else {
            painter.setPen(e.pen);
            painter.drawLine(QPointF(topLeft.x(), mid.y()), QPointF(topLeft.x() + 28, mid.y()));
        }
        if (e.marker >= 0) {
            painter.setPen(QPen(e.pen.color(), 1.2));
            painter.setBrush(e.markerFill);
            Marker(painter, mid, e.marker, 7);
        }
        painter.setPen(kInk);
        painter.setBrush(Qt::NoBrush);
        // A name wider than the usual room (an option's text) is drawn whole.
        const double width =
            std::max(220.0, QFontMetricsF(painter.font()).horizontalAdvance(e.text) + 2);
        painter.drawText(QRectF(topLeft.x() + 34, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         e.text);
        y += 18;
    }
}

// Labels of the set flags, in the order of kAllStatFlags, joined by ", ". An empty set gives an
// empty string and so a blank flags line.
QString FlagsText(const StatFlagSet& flags) {
    std::string text;
    for (const StatFlag flag : kAllStatFlags) {
        if (!flags.Has(flag)) continue;
        if (!text.empty()) text += ", ";
        text += FlagLabel(flag);
    }
    return Q(text);
}

// An absent value prints as "-".
QString OptionalNumber(const OptionalValue& value, int decimals, char separator) {
    return value ? Number(*value, decimals, separator) : QStringLiteral("-");
}

}  // namespace

// The bars share a Frame with the axes, and the frequency table on the right lists the same bins
// row by row.
void PaintHistogram(QPainter& painter, const QRectF& area, const HistogramData& data,
                    char separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    Title(painter, area, QStringLiteral("Distribusi Skor Total"));
    // The frequency table takes the right-hand side, clear of the edge.
    const double tableWidth = 150, rightMargin = 16;
    // 80 pixels are left for tick labels and the y title, 40 on top for the title and 60 below for
    // the x labels and title. On the right sit the table, a 40 pixel gap and the margin.
    const QRectF plot(area.left() + 80, area.top() + 40,
                      area.width() - 80 - tableWidth - 40 - rightMargin, area.height() - 40 - 60);
    // Starting at 1 keeps the y range nonzero when every bin is empty. With a tallest bin of 37
    // the step is 10 and y1 becomes 40, so the top gridline clears the bar.
    long long most = 1;
    for (const HistogramBin& bin : data.Bins) most = std::max(most, bin.N);
    const double yStep = TickStep(static_cast<double>(most), 5);
    Frame f{plot, 0, 1, 0, std::ceil(static_cast<double>(most) / yStep) * yStep};
    // Bins one score wide stand centred on their score, which labels the tick.
    const double shift = data.Width == 1 ? -0.5 : 0;
    // With no bins the x range stays 0 to 1, leaving empty axes.
    if (!data.Bins.empty()) {
        f.x0 = data.Bins.front().From + shift;
        f.x1 = data.Bins.back().To + shift;
    }
    // At most about ten x ticks: 23 bins give ceil(2.3) = 3, so one tick every three bin widths.
    const double binsPerTick = std::max(1.0, std::ceil(data.Bins.size() / 10.0));
    Axes(painter, f, data.Width > 0 ? data.Width * binsPerTick : 1, yStep, QStringLiteral("Skor"),
         QStringLiteral("Frekuensi"), separator);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kBar);
    for (const HistogramBin& bin : data.Bins)
        if (bin.N > 0)
            painter.drawRect(QRectF(QPointF(f.X(bin.From + shift), f.Y(static_cast<double>(bin.N))),
                                    QPointF(f.X(bin.To + shift), f.Y(0))));
    // The bar colour converts to the swatch brush, so this entry draws a filled box.
    std::vector<LegendEntry> legend{{QStringLiteral("Frekuensi"), QPen(), kBar}};
    if (data.Mean && !data.Bins.empty()) {
        const QPen meanPen(kMean, 2.2);
        const QPen sdPen(kMean, 1.5, Qt::DashLine);
        const auto vertical = [&](double x, const QPen& pen) {
            // A mean or SD line that would fall outside the x range is not drawn, while its legend
            // entry still is.
            if (x < f.x0 || x > f.x1) return;
            painter.setPen(pen);
            painter.drawLine(QPointF(f.X(x), f.plot.top()), QPointF(f.X(x), f.plot.bottom()));
        };
        vertical(*data.Mean, meanPen);
        legend.push_back(
            {QStringLiteral("Rata-rata = ") + Number(*data.Mean, 2, separator), meanPen});
        if (data.Sd) {
            vertical(*data.Mean - *data.Sd, sdPen);
            vertical(*data.Mean + *data.Sd, sdPen);
            legend.push_back(
                {QStringLiteral("\u00b11 SD (SD = ") + Number(*data.Sd, 2, separator) + ")",
                 sdPen});
        }
    }
    Legend(painter, QPointF(plot.left() + 10, plot.top() + 4), legend);

    // The frequency table.
    painter.setFont(Sized(painter, 8.5, true));
    painter.setPen(kInk);
    const double tx = plot.right() + 40;
    double ty = plot.top();
    const int decimals = DecimalsOf(data.Width > 0 ? data.Width : 1);
    painter.drawText(QRectF(tx, ty, 90, 16), Qt::AlignLeft, QStringLiteral("Skor"));
    painter.drawText(QRectF(tx + 90, ty, 60, 16), Qt::AlignRight, QStringLiteral("Frek."));
    painter.setFont(Sized(painter, 8.5));
    // Rows are at most 16 pixels but shrink so that every bin fits under the 18 pixel header. The
    // font then shrinks to 60% of the row height.
    const double rowHeight =
        std::min(16.0, (plot.height() - 18) / std::max<size_t>(data.Bins.size(), 1));
    painter.setFont(Sized(painter, std::min(8.5, rowHeight * 0.6)));
    for (const HistogramBin& bin : data.Bins) {
        ty += rowHeight;
        // Integer bins one score wide show only their score. Other bins show the half-open range
        // From to below To.
        const QString range = data.Width == 1 && decimals == 0
                                  ? Number(bin.From, 0, separator)
                                  : Number(bin.From, decimals, separator) +
                                        QStringLiteral(" \u2013 <") +
                                        Number(bin.To, decimals, separator);
        painter.drawText(QRectF(tx, ty, 90, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, range);
        painter.drawText(QRectF(tx + 90, ty, 60, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         Q(FormatInt(bin.N)));
    }
    painter.restore();
}

namespace {

// The map's plot inside `area`: p from 0 to 1 across, D up to 1 (down below
// 0 when an item's D is).
Frame MapFrame(const QRectF& area, const DDMapData& data) {
    // 200 pixels on the right hold the legend and the list of unplotted items.
    const QRectF plot(area.left() + 80, area.top() + 40, area.width() - 80 - 200,
                      area.height() - 40 - 60);
    double lowest = 0;
    for (const DDPoint& p : data.Points) lowest = std::min(lowest, p.D);
    // D's lower end is 0 unless some item is negative. It is then rounded down to a multiple of
    // 0.2, so -0.13 gives floor(-0.65) / 5 = -0.2.
    return Frame{plot, 0, 1, lowest < 0 ? std::floor(lowest * 5) / 5 : 0, 1};
}

// Placing and painting use this one font, so the measured label widths match the drawn text.
QFont MapLabelFont(const QPainter& painter) {
    return Sized(painter, 7.5);
}

}  // namespace

// Computes where each item-number label goes without drawing; PaintDDMap draws the result. The
// metrics are taken for the painter's device, so widths hold at the target's resolution.
std::vector<MapLabel> PlaceMapLabels(const QPainter& painter, const QRectF& area,
                                     const DDMapData& data) {
    const Frame f = MapFrame(area, data);
    const QFontMetricsF metrics(MapLabelFont(painter), painter.device());
    // One spot for the items with the same p and D, in the order of the items.
    std::vector<std::pair<QPointF, QString>> spots;
    std::vector<std::pair<double, double>> values;
    for (const DDPoint& p : data.Points) {
        // Items with exactly equal p and D share one label, such as "3, 7". The search is linear,
        // so the merge costs grow with the square of the item count.
        const auto same = std::find(values.begin(), values.end(), std::make_pair(p.P, p.D));
        if (same != values.end()) {
            spots[static_cast<size_t>(same - values.begin())].second +=
                QStringLiteral(", ") + QString::number(p.Item);
            continue;
        }
        values.emplace_back(p.P, p.D);
        spots.emplace_back(QPointF(f.X(p.P), f.Y(p.D)), QString::number(p.Item));
    }
    std::vector<QRectF> taken;  // the markers, then each label placed
    for (const auto& spot : spots)
        taken.emplace_back(spot.first.x() - 6, spot.first.y() - 6, 12, 12);
    std::vector<MapLabel> labels;
    // Spots are placed in item order, and each placed label joins the taken rectangles, so an
    // earlier label keeps its place and later ones work around it.
    for (const auto& [at, text] : spots) {
        const double w = metrics.horizontalAdvance(text) + 1, h = 14;
        // Up and to the right first, where a lone item's number always went.
        const QRectF places[] = {
            QRectF(at.x() + 5, at.y() - 16, w, h),     QRectF(at.x() + 5, at.y() + 2, w, h),
            QRectF(at.x() - 5 - w, at.y() - 16, w, h), QRectF(at.x() - 5 - w, at.y() + 2, w, h),
            QRectF(at.x() - w / 2, at.y() - 21, w, h), QRectF(at.x() - w / 2, at.y() + 7, w, h)};
        QRectF chosen = places[0];
        // The six candidates are tried in order: upper right, lower right, upper left, lower left,
        // above, below.
        for (const QRectF& place : places) {
            // The spot's own marker box is excluded from the overlap test; a label beside its own
            // marker is expected to touch it.
            const QRectF own(at.x() - 6, at.y() - 6, 12, 12);
            const bool free = area.contains(place) &&
                              std::none_of(taken.begin(), taken.end(), [&](const QRectF& r) {
                                  return r != own && r.intersects(place);
                              });
            // When no candidate is inside the area and clear of the others, places[0] is kept even
            // though it overlaps.
            if (free) {
                chosen = place;
                break;
            }
        }
        // The chosen rectangle is added even in the fallback case, so later labels avoid it.
        taken.push_back(chosen);
        labels.push_back({text, chosen});
    }
    return labels;
}

// The layers go in order: shaded bands, axes and grid, reference lines, markers, labels, legend.
// Each later layer lies on top of the earlier ones.
void PaintDDMap(QPainter& painter, const QRectF& area, const DDMapData& data, char separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    Title(painter, area, QStringLiteral("Peta Tingkat Kesukaran \u2013 Daya Pembeda"));
    const Frame f = MapFrame(area, data);
    const QRectF& plot = f.plot;
    // Outside the difficulty window and below the low-D line: shaded.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(kBand));
    // Full-height bands for p below Hard and above Easy.
    painter.drawRect(QRectF(QPointF(f.X(0), f.Y(f.y1)), QPointF(f.X(data.Hard), f.Y(f.y0))));
    painter.drawRect(QRectF(QPointF(f.X(data.Easy), f.Y(f.y1)), QPointF(f.X(1), f.Y(f.y0))));
    painter.setBrush(QBrush(kBand.darker(108), Qt::BDiagPattern));
    // The hatched low-D region runs from LowD down to the plot's bottom; LowD is capped at y1 so
    // the region stays inside the plot.
    painter.drawRect(
        QRectF(QPointF(f.X(0), f.Y(std::min(data.LowD, f.y1))), QPointF(f.X(1), f.Y(f.y0))));
    Axes(painter, f, 0.1, 0.2, QStringLiteral("Tingkat kesukaran (p)"),
         QStringLiteral("Daya pembeda (D)"), separator);
    painter.setPen(QPen(kInk, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(f.X(0), f.Y(data.LowD)), QPointF(f.X(1), f.Y(data.LowD)));
    // A solid zero line only when the range reaches below 0, so negative D values read against it.
    if (f.y0 < 0) {
        painter.setPen(QPen(kInk, 0.8));
        painter.drawLine(QPointF(f.X(0), f.Y(0)), QPointF(f.X(1), f.Y(0)));
    }
    // A flagged item's marker stays in sight when another shares its spot.
    for (const bool flagged : {false, true}) {
        // Two passes draw the unflagged items first, so flagged markers land on top.
        for (const DDPoint& p : data.Points) {
            if (p.Flagged() != flagged) continue;
            const QPointF at(f.X(p.P), f.Y(p.D));
            painter.setPen(QPen(flagged ? kWarn.darker(130) : kSeries[0], 1.2));
            painter.setBrush(flagged ? QBrush(kWarn) : QBrush(Qt::white));
            // Flagged items get a larger orange triangle and the others a white circle, matching
            // the first two legend entries.
            Marker(painter, at, flagged ? 2 : 0, flagged ? 10 : 8);
        }
    }
    painter.setFont(MapLabelFont(painter));
    painter.setPen(kInk);
    // PlaceMapLabels rebuilds the same MapFrame from the same area and data, so its rectangles
    // line up with these markers.
    for (const MapLabel& label : PlaceMapLabels(painter, area, data))
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignBottom, label.text);
    std::vector<LegendEntry> legend{
        {QStringLiteral("Butir"), QPen(kSeries[0]), Qt::NoBrush, 0, QBrush(Qt::white)},
        {QStringLiteral("Butir bertanda"), QPen(kWarn.darker(130)), Qt::NoBrush, 2, QBrush(kWarn)},
        {QStringLiteral("p di luar ") + Number(data.Hard, 2, separator) + QStringLiteral("\u2013") +
             Number(data.Easy, 2, separator),
         QPen(), QBrush(kBand)},
        {QStringLiteral("D di bawah ") + Number(data.LowD, 2, separator),
         QPen(kInk, 1.2, Qt::DashLine)},
    };
    Legend(painter, QPointF(plot.right() + 16, plot.top()), legend);
    // The list starts 90 pixels below the legend's top, under the legend's four 18 pixel rows.
    if (!data.Unplotted.empty()) {
        std::string items;
        for (const int item : data.Unplotted)
            items += (items.empty() ? "" : ", ") + std::to_string(item);
        painter.setPen(kInk);
        painter.drawText(QRectF(plot.right() + 16, plot.top() + 90, 190, 60), Qt::TextWordWrap,
                         QStringLiteral("Tanpa p atau D: butir ") + Q(items));
    }
    painter.restore();
}

// One line per option across the score groups, giving the share of each group that chose it.
void PaintOptionPlot(QPainter& painter, const QRectF& area, const OptionPlotData& data,
                     char separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    QString title =
        QStringLiteral("Butir %1   p = %2   D = %3")
            .arg(data.Item)
            .arg(OptionalNumber(data.P, 2, separator), OptionalNumber(data.D, 2, separator));
    Title(painter, area, title);
    // The flags on a line of their own, in the warning colour.
    const QString flags = FlagsText(data.Flags);
    painter.setFont(Sized(painter, 9));
    painter.setPen(kWarn.darker(150));
    painter.drawText(QRectF(area.left(), area.top() + 26, area.width(), 18), Qt::AlignCenter,
                     flags);
    // The legend's names; an imported test's texts may need more room than
    // the letters' 150 pixels, taken from the plot up to half the width.
    std::vector<QString> names;
    painter.setFont(Sized(painter, 8.5));
    const QFontMetricsF metrics(painter.font());
    double widest = 0;
    for (const OptionLine& line : data.Lines) {
        // '*' is the blank answer. Other options are lowercase letters shifted to uppercase, so
        // 'b' shows as "B".
        QString name =
            line.Option == '*' ? QStringLiteral("Kosong") : QString(QChar(line.Option - 'a' + 'A'));
        if (line.IsKey) name += QStringLiteral(" (kunci)");
        if (!line.Text.empty()) name += QStringLiteral(" = ") + QString::fromStdString(line.Text);
        widest = std::max(widest, metrics.horizontalAdvance(name));
        names.push_back(name);
    }
    // The legend column is 16 pixels of gap, 34 to the text and the widest name plus 8. It is at
    // least 150 and at most half the width: a widest name of 200 gives 258 on a 900 pixel area.
    const double legendRoom = std::min(std::max(150.0, 16 + 34 + widest + 8), area.width() / 2);
    // Names are then elided to whatever text room the column was given.
    for (QString& name : names)
        name = metrics.elidedText(name, Qt::ElideRight, legendRoom - 16 - 34 - 8);
    const QRectF plot(area.left() + 80, area.top() + 52, area.width() - 80 - legendRoom,
                      area.height() - 52 - 60);
    // Groups 1 to kScoreGroups sit at the centres of unit slots, so 0.5 of margin is kept at each
    // end.
    const Frame f{plot, 0.5, kScoreGroups + 0.5, 0, 1};
    Axes(painter, f, 1, 0.2, QStringLiteral("Kelompok skor (1 = terendah, 5 = tertinggi)"),
         QStringLiteral("Proporsi pemilih"), separator, false);
    painter.setFont(Sized(painter, 8));
    painter.setPen(kInk);
    // The x ticks were turned off in Axes and these whole-number group labels drawn instead.
    for (int g = 0; g < kScoreGroups; ++g)
        painter.drawText(QRectF(f.X(g + 1) - 30, plot.bottom() + 5, 60, 16), Qt::AlignCenter,
                         QString::number(g + 1));
    std::vector<LegendEntry> legend;
    int distractor = 0;
    for (size_t i = 0; i < data.Lines.size(); ++i) {
        const OptionLine& line = data.Lines[i];
        const bool blank = line.Option == '*';
        QPen pen;
        // The key is a thick solid ink line, so it stands out from every distractor.
        if (line.IsKey) {
            pen = QPen(kInk, 3.2);
        } else {
            // Distractors cycle the colours at indexes 1 to 5 and the four dash patterns. A blank
            // is dotted and does not advance the counter, so it shares its colour with the next
            // distractor.
            pen = QPen(kSeries[1 + distractor % 5], 1.6,
                       blank ? Qt::DotLine : kDashes[distractor % 4]);
            if (!blank) ++distractor;
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        bool started = false;
        for (int g = 0; g < kScoreGroups; ++g) {
            // A group with no share is skipped, and the path joins its neighbours across the gap.
            if (!line.Share[g]) continue;
            const QPointF at(f.X(g + 1), f.Y(*line.Share[g]));
            started ? path.lineTo(at) : path.moveTo(at);
            started = true;
        }
        painter.drawPath(path);
        painter.setPen(QPen(pen.color(), 1.2));
        // The marker shape follows the option's index i, so options with the same colour are still
        // told apart. The key's markers are filled in ink.
        painter.setBrush(line.IsKey ? QBrush(kInk) : QBrush(Qt::white));
        for (int g = 0; g < kScoreGroups; ++g)
            if (line.Share[g])
                Marker(painter, QPointF(f.X(g + 1), f.Y(*line.Share[g])), static_cast<int>(i), 7);
        legend.push_back({names[i], pen, Qt::NoBrush, static_cast<int>(i),
                          line.IsKey ? QBrush(kInk) : QBrush(Qt::white)});
    }
    Legend(painter, QPointF(plot.right() + 16, plot.top()), legend);
    painter.restore();
}

}  // namespace nilara

namespace nilara {

// Persons are drawn left of a central logit axis as one bar per raw score, and items are drawn
// right of it as numbered ticks at their difficulty.
void PaintWrightMap(QPainter& painter, const QRectF& area, const WrightMapData& data,
                    char separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    Title(painter, area, QStringLiteral("Peta Wright: subyek dan butir pada skala logit"));
    // With neither persons nor items there is no scale to draw, so a message takes the area.
    if (data.Persons.empty() && data.Items.empty()) {
        painter.setFont(Sized(painter, 10));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Tidak ada ukuran Rasch."));
        painter.restore();
        return;
    }
    // The logit axis down the middle, persons to its left, items to its right.
    const double span = std::max(data.High - data.Low, 1.0);
    const double step = TickStep(span, 8);
    // Ends are rounded outward to the step. Low -2.3 and High 1.7 give span 4, raw 0.5 and step
    // 0.5, so the axis runs from -2.5 to 2.0.
    const double low = std::floor(data.Low / step) * step,
                 high = std::ceil(data.High / step) * step;
    const QRectF plot(area.left() + 40, area.top() + 58, area.width() - 80, area.height() - 100);
    const double axisX = plot.left() + plot.width() * 0.45;
    // Maps a logit to screen y, lower logits further down; the 1e-9 guards a zero range.
    const auto y = [&](double logit) {
        return plot.bottom() - (logit - low) / std::max(high - low, 1e-9) * plot.height();
    };
    painter.setFont(Sized(painter, 9, true));
    painter.setPen(kInk);
    painter.drawText(QRectF(plot.left(), area.top() + 32, axisX - plot.left() - 30, 18),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Subyek (per skor)"));
    painter.drawText(QRectF(axisX + 30, area.top() + 32, plot.right() - axisX - 30, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Butir"));
    // Gridlines and the axis with its ticks.
    painter.setFont(Sized(painter, 8));
    const int decimals = DecimalsOf(step);
    // The half-step tolerance keeps the top tick when float addition lands just past high.
    for (double t = low; t <= high + step / 2; t += step) {
        painter.setPen(QPen(kGrid, 0.6));
        painter.drawLine(QPointF(plot.left(), y(t)), QPointF(plot.right(), y(t)));
        painter.setPen(kInk);
        painter.drawText(QRectF(axisX - 28, y(t) - 8, 24, 16), Qt::AlignRight | Qt::AlignVCenter,
                         Number(t, decimals, separator));
    }
    painter.setPen(QPen(kInk, 1.4));
    painter.drawLine(QPointF(axisX, plot.top()), QPointF(axisX, plot.bottom()));
    // The subjects: one bar per score, its length the subjects' count.
    long long most = 1;
    for (const WrightScoreBar& bar : data.Persons) most = std::max(most, bar.N);
    // Room for bars: the space left of the axis, less the 34 pixels of axis labels and the 70
    // pixels of "score: count" text.
    const double room = axisX - 34 - plot.left() - 70;
    // Bars thin out as scores are added, to about half the height per bar, kept between 3 and 14
    // pixels.
    const double thickness =
        std::clamp(plot.height() / (static_cast<double>(data.Persons.size()) * 2 + 2), 3.0, 14.0);
    for (const WrightScoreBar& bar : data.Persons) {
        // Lengths scale with the count against the largest count, with at least 2 pixels so a
        // small count still shows.
        const double length = std::max(2.0, room * static_cast<double>(bar.N) / most);
        const QRectF rect(axisX - 34 - length, y(bar.Measure) - thickness / 2, length, thickness);
        painter.setPen(QPen(kBar.darker(120), 0.6));
        // Extreme-score bars are drawn paler, as the footnote explains.
        painter.setBrush(bar.Extreme ? QBrush(kBar.lighter(160)) : QBrush(kBar));
        painter.drawRect(rect);
        painter.setPen(kInk);
        painter.drawText(QRectF(rect.left() - 70, rect.center().y() - 8, 66, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1: %2").arg(bar.Score).arg(bar.N));
    }
    // The items: a tick at each difficulty, the numbers in rows so that
    // labels close together stand side by side instead of on top of each other.
    painter.setFont(Sized(painter, 8.5));
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    double rowY = 0, x = 0;
    bool anyRow = false;
    for (const WrightItem& item : data.Items) {
        const double at = y(item.Difficulty);
        painter.setPen(QPen(kMean, 1.2));
        painter.drawLine(QPointF(axisX, at), QPointF(axisX + 8, at));
        const QString text = QString::number(item.Item);
        const double width = metrics.horizontalAdvance(text) + 8;
        // A new row starts for the first item, when this item's tick is a line height or more from
        // the current row, or when its number would run past the plot's right edge.
        if (!anyRow || std::abs(at - rowY) >= line || x + width > plot.right()) {
            // A new row caused only by running out of width goes one line above the current row.
            // Otherwise the row sits at the item's own tick, so close items share a row at the
            // first one's height.
            rowY = anyRow && std::abs(at - rowY) < line ? rowY - line : at;
            x = axisX + 14;
            anyRow = true;
        }
        painter.setPen(kInk);
        painter.drawText(QRectF(x, rowY - line / 2, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        x += width;
    }
    painter.setFont(Sized(painter, 8));
    painter.setPen(kInk);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 8, plot.width(), 30),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Skor: jumlah subyek di kiri sumbu (batang pucat: skor "
                                    "ekstrem); nomor butir di kanan pada kesukarannya (logit)."));
    painter.restore();
}

}  // namespace nilara

namespace nilara {

namespace {

// The KKM as the teacher typed it: "75", "72,5".
QString KkmText(double kkm, char separator) {
    // The shortest form keeps "75" free of trailing zeros, and the decimal point is swapped for
    // the separator, so 72.5 with ',' gives "72,5".
    std::string text = FormatShortest(kkm);
    std::replace(text.begin(), text.end(), '.', separator);
    return Q(text);
}

// The daya serap plot inside `area`: 0 to 100 up, one slot per KD across;
// the right-hand side keeps the legend and the KDs' names.
Frame KdFrame(const QRectF& area, size_t bars) {
    // 250 pixels on the right hold the legend and the list of KD names.
    const QRectF plot(area.left() + 80, area.top() + 40, area.width() - 80 - 250,
                      area.height() - 40 - 60);
    // At least one slot across, so an empty chart still has a nonzero x range.
    return Frame{plot, 0, static_cast<double>(std::max<size_t>(bars, 1)), 0, 100};
}

}  // namespace

// Computes each bar's rectangle, value text and the KKM line's height without drawing. Indexes in
// bars and values follow data.Bars.
KdChartLayout LayOutKdChart(const QRectF& area, const KdChartData& data, char separator) {
    const Frame f = KdFrame(area, data.Bars.size());
    KdChartLayout layout;
    layout.plot = f.plot;
    // A bar takes most of its slot, but stays a bar when there are few KDs.
    const double slot = f.X(1) - f.X(0);
    // Five KDs over a 490 pixel plot give slots of 98 and bars of min(68.6, 90) = 68.6 pixels.
    const double width = std::min(slot * 0.7, 90.0);
    for (size_t i = 0; i < data.Bars.size(); ++i) {
        const std::optional<double>& percent = data.Bars[i].Percent;
        const double middle = f.X(static_cast<double>(i) + 0.5);
        layout.bars.push_back(percent ? QRectF(QPointF(middle - width / 2, f.Y(*percent)),
                                               QPointF(middle + width / 2, f.Y(0)))
                                      : QRectF());
        // A KD with no percent gets a null rectangle and "-", which PaintKdChart tests with
        // isNull.
        layout.values.push_back(percent ? Number(*percent, 2, separator) : QStringLiteral("-"));
    }
    // The line is kept within 0 to 100 so it stays in the plot, while the label shows the KKM as
    // given.
    layout.kkmY = f.Y(std::clamp(data.Kkm, 0.0, 100.0));
    layout.kkmLabel = QStringLiteral("KKM ") + KkmText(data.Kkm, separator);
    return layout;
}

// Bars below the KKM take the warning colour. A dashed KKM line crosses every bar, and the right
// side holds the legend and the list of KD names.
void PaintKdChart(QPainter& painter, const QRectF& area, const KdChartData& data, char separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    Title(painter, area, QStringLiteral("Daya Serap per KD"));
    if (data.Bars.empty()) {
        painter.setFont(Sized(painter, 10));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Kisi-kisi belum memuat KD."));
        painter.restore();
        return;
    }
    const Frame f = KdFrame(area, data.Bars.size());
    // The layout builds its own KdFrame from the same area and bar count, so its rectangles agree
    // with f.
    const KdChartLayout layout = LayOutKdChart(area, data, separator);
    Axes(painter, f, 1, 10, QStringLiteral("Kompetensi dasar (KD)"),
         QStringLiteral("Daya serap (%)"), separator, false);
    // A KD below the KKM in the warning colour, as its cell in the table.
    const double slot = f.X(1) - f.X(0);
    painter.setFont(Sized(painter, 8));
    const QFontMetricsF metrics(painter.font());
    for (size_t i = 0; i < data.Bars.size(); ++i) {
        const KdChartBar& bar = data.Bars[i];
        const double middle = f.X(static_cast<double>(i) + 0.5);
        // The test uses the KKM as given, not the clamped line height, and a missing percent is
        // never below.
        const bool below = bar.Percent && *bar.Percent < data.Kkm;
        if (!layout.bars[i].isNull()) {
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(below ? kWarn : kBar);
            painter.drawRect(layout.bars[i]);
        }
        painter.setPen(kInk);
        // A KD without a bar puts its value just above the zero line.
        const double top = layout.bars[i].isNull() ? f.Y(0) : layout.bars[i].top();
        // A value wider than its slot is left to the table.
        if (metrics.horizontalAdvance(layout.values[i]) <= slot)
            painter.drawText(QRectF(middle - slot / 2, top - 16, slot, 14),
                             Qt::AlignHCenter | Qt::AlignBottom, layout.values[i]);
        painter.drawText(QRectF(middle - slot / 2, f.plot.bottom() + 5, slot, 16), Qt::AlignCenter,
                         metrics.elidedText(Q(bar.Kode), Qt::ElideRight, slot));
    }
    // The KKM across every bar, its label above the line's right end.
    const QPen kkmPen(kMean, 2, Qt::DashLine);
    painter.setPen(kkmPen);
    painter.drawLine(QPointF(f.plot.left(), layout.kkmY), QPointF(f.plot.right(), layout.kkmY));
    painter.setFont(Sized(painter, 9, true));
    const QFontMetricsF bold(painter.font());
    const double labelWidth = bold.horizontalAdvance(layout.kkmLabel) + 8;
    const QRectF label(f.plot.right() - labelWidth - 2, layout.kkmY - 18, labelWidth, 16);
    // A mostly opaque white box keeps the label readable over bars and gridlines.
    painter.fillRect(label, QColor(255, 255, 255, 220));
    painter.setPen(kMean.darker(120));
    painter.drawText(label, Qt::AlignCenter, layout.kkmLabel);

    Legend(painter, QPointF(f.plot.right() + 16, f.plot.top()),
           {{QStringLiteral("Daya serap \u2265 KKM"), QPen(), kBar},
            {QStringLiteral("Daya serap < KKM"), QPen(), kWarn},
            {layout.kkmLabel, kkmPen}});
    // The KDs' names, as many as the height holds.
    const double listTop = f.plot.top() + 70;
    // The list starts 70 pixels down to clear the legend's three 18 pixel rows. Rows are at most
    // 16 pixels and shrink so that every KD fits above the plot's bottom.
    const double rowHeight =
        std::min(16.0, (f.plot.bottom() - listTop - 18) / static_cast<double>(data.Bars.size()));
    painter.setFont(Sized(painter, 8.5, true));
    painter.setPen(kInk);
    painter.drawText(QRectF(f.plot.right() + 16, listTop, 230, 16), Qt::AlignLeft,
                     QStringLiteral("KD"));
    // The font follows the row height at 60% but stays between 5 and 8.5 points, so with many KDs
    // the text can outgrow its row.
    painter.setFont(Sized(painter, std::max(5.0, std::min(8.5, rowHeight * 0.6))));
    const QFontMetricsF names(painter.font());
    double y = listTop + 18;
    for (const KdChartBar& bar : data.Bars) {
        QString text = Q(bar.Kode);
        if (!bar.Nama.empty()) text += QStringLiteral("  ") + Q(bar.Nama);
        painter.drawText(QRectF(f.plot.right() + 16, y, 230, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         names.elidedText(text, Qt::ElideRight, 226));
        y += rowHeight;
    }
    painter.restore();
}

}  // namespace nilara
