#include "core/ChartKinds.h"

namespace nilara {

namespace {

constexpr ChartKindEntry kChartKinds[] = {
    {ChartKind::Histogram, "histogram", "-histogram.png"},
    {ChartKind::DDMap, "dd", "-peta-butir.png"},
    {ChartKind::OptionPlots, "options", "-butir-"},
    {ChartKind::DayaSerap, "kd", "-daya-serap-kd.png"},
};

constexpr ChartKindEntry kWrightMap{ChartKind::WrightMap, "wright", "-peta-wright.png"};

}  // namespace

std::span<const ChartKindEntry> ChartKinds() {
    return kChartKinds;
}

const ChartKindEntry& ChartKindEntryOf(ChartKind kind) {
    if (kind == ChartKind::WrightMap) return kWrightMap;
    for (const ChartKindEntry& entry : kChartKinds)
        if (entry.Kind == kind) return entry;
    return kChartKinds[0];
}

std::optional<ChartKind> ParseChartKind(std::string_view name) {
    for (const ChartKindEntry& entry : kChartKinds)
        if (entry.Key == name) return entry.Kind;
    return std::nullopt;
}

std::string ChartKindNames(std::string_view separator, std::string_view last) {
    std::string names;
    const size_t count = std::size(kChartKinds);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) names.append(i + 1 == count ? last : separator);
        names.append(kChartKinds[i].Key);
    }
    return names;
}

}  // namespace nilara
