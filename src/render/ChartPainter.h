// Paints the three charts from their data (core/ChartData.h) with QPainter,
// so that one drawing goes to the screen, to PNG, SVG and PDF. Labels are
// Indonesian, numbers carry the given decimal separator; the series differ in
// line style and marker as well as in colour, so they stay apart in grey print.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/ChartData.h"
#include "core/KdChart.h"
#include "core/WrightMap.h"

namespace nilara {

void PaintHistogram(QPainter& painter, const QRectF& area, const HistogramData& data,
                    char decimalSeparator);
void PaintDDMap(QPainter& painter, const QRectF& area, const DDMapData& data,
                char decimalSeparator);
void PaintOptionPlot(QPainter& painter, const QRectF& area, const OptionPlotData& data,
                     char decimalSeparator);
void PaintWrightMap(QPainter& painter, const QRectF& area, const WrightMapData& data,
                    char decimalSeparator);

void PaintKdChart(QPainter& painter, const QRectF& area, const KdChartData& data,
                  char decimalSeparator);

// Where the daya serap chart drawn in `area` puts its bars and the KKM line:
// each KD's bar (a null rectangle for a KD without a daya serap) with its
// value written above it, the line's height and its label ("KKM 75").
struct KdChartLayout {
    QRectF plot;
    std::vector<QRectF> bars;
    std::vector<QString> values;  // "66,67"; "-" without a daya serap
    double kkmY = 0;
    QString kkmLabel;
};
KdChartLayout LayOutKdChart(const QRectF& area, const KdChartData& data, char decimalSeparator);

// The item numbers of the map drawn in `area` with `painter`'s device: one
// label for each spot, the items that share a p and a D listed together
// ("4, 27"), each put beside its marker where it covers no other label and
// no other marker when there is such a place.
struct MapLabel {
    QString text;
    QRectF rect;
};
std::vector<MapLabel> PlaceMapLabels(const QPainter& painter, const QRectF& area,
                                     const DDMapData& data);

}  // namespace nilara
