// The data behind the daya serap chart of "Analisis per KD": one bar per KD
// of the map, in the map's order, and the KKM drawn across them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PetaKd.h"

namespace nilara {

class KdResult;

struct KdChartBar {
    std::string Kode, Nama;
    std::optional<double> Percent;  // the daya serap (0-100); absent when no item counts
};

struct KdChartData {
    std::vector<KdChartBar> Bars;
    double Kkm = kDefaultKkm;
};

KdChartData BuildKdChart(const KdResult& result);

}  // namespace nilara
