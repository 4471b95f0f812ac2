#include "core/KdChart.h"

#include "core/KdScores.h"

namespace nilara {

KdChartData BuildKdChart(const KdResult& result) {
    KdChartData data;
    data.Kkm = result.Kkm;
    for (const KdFigures& kd : result.Kd) data.Bars.push_back({kd.Kode, kd.Nama, kd.MeanPercent});
    return data;
}

}  // namespace nilara
