// A painted chart into a file, the kind told by the extension: .png (at the
// given size), .svg (QSvgGenerator) or .pdf (QPdfWriter, a landscape A4
// page per chart). Saved through ReplaceFile, so a target that may not be
// replaced is refused before drawing and a failure leaves no partial file;
// throws IoError with the program's messages.
#pragma once

#include <QSize>
#include <functional>
#include <string>

class QPainter;
class QRect;
class QRectF;

namespace nilara {

using ChartPaint = std::function<void(QPainter&, const QRectF&)>;

// The size charts are drawn at into a file or onto a page; the map is taller,
// its item labels need the room.
inline constexpr QSize kChartFileSize(900, 560);
inline constexpr QSize kMapFileSize(900, 620);

// A chart drawn at `size`, scaled to fit `page` (in the painter's device
// coordinates) and centred on it, its proportions kept; the painter's state
// is restored after.
void PaintFitted(QPainter& painter, const QRect& page, QSize size, const ChartPaint& paint);

// Every chart of `pages` into one file; PNG and SVG take the first only.
void SaveCharts(const std::vector<ChartPaint>& pages, QSize size, const std::string& path);

}  // namespace nilara
