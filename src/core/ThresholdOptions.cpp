#include "core/ThresholdOptions.h"

#include <string>

#include "core/NumberText.h"

namespace nilara {

double FlagThresholds::*ThresholdOption(std::string_view option) {
    static constexpr struct {
        std::string_view name;
        double FlagThresholds::*field;
    } kOptions[] = {{"--low-d", &FlagThresholds::LowD},
                    {"--hard", &FlagThresholds::Hard},
                    {"--easy", &FlagThresholds::Easy},
                    {"--functioning", &FlagThresholds::Functioning},
                    {"--blanks", &FlagThresholds::Blanks}};
    for (const auto& o : kOptions)
        if (o.name == option) return o.field;
    return nullptr;
}

std::optional<double> ParseProportion(std::string_view text) {
    long double value = 0;
    if (!ParseDecimal(text, value) || value < 0 || value > 1) return std::nullopt;
    return static_cast<double>(value);
}

std::string ProportionUsage(std::string_view option) {
    return std::string(option) + " takes a proportion from 0 to 1 (for example 0.2)";
}

}  // namespace nilara
