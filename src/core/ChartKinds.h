// The charts, declared once: the name nilara-cli chart and nilara-chart take
// and the ending of the file name an export proposes. The usage texts and the
// chart windows read them from here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nilara {

// The Wright map is drawn from the Rasch window only: it is not among the
// kinds nilara-cli chart and nilara-chart take. The daya serap per KD needs
// the project's KD map.
enum class ChartKind { Histogram, DDMap, OptionPlots, WrightMap, DayaSerap };

struct ChartKindEntry {
    ChartKind Kind;
    std::string_view Key;     // --kind
    std::string_view Suffix;  // after the project's name; the option plots add "N.png"
};

std::span<const ChartKindEntry> ChartKinds();
const ChartKindEntry& ChartKindEntryOf(ChartKind kind);
std::optional<ChartKind> ParseChartKind(std::string_view name);

// The names joined: "histogram|dd|options" with "|", or with ", " and a last
// " or ": "histogram, dd or options".
std::string ChartKindNames(std::string_view separator, std::string_view last);

}  // namespace nilara
