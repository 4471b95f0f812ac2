#include "core/ThresholdOptions.h"

#include <string>

#include "core/NumberText.h"

namespace nilara {

std::vector<CommandOption> ThresholdOptions(FlagThresholds& thresholds) {
    static constexpr struct {
        const char* name;
        double FlagThresholds::*field;
    } kOptions[] = {{"--low-d", &FlagThresholds::LowD},
                    {"--hard", &FlagThresholds::Hard},
                    {"--easy", &FlagThresholds::Easy},
                    {"--functioning", &FlagThresholds::Functioning},
                    {"--blanks", &FlagThresholds::Blanks}};
    std::vector<CommandOption> options;
    for (const auto& option : kOptions) {
        // Plain copies: clang 14 (the fuzz build) cannot capture structured bindings.
        const char* name = option.name;
        double FlagThresholds::*field = option.field;
        options.push_back(ValueOption({name}, [&thresholds, name, field](const std::string& value) {
            long double share = 0;
            if (!ParseDecimal(value, share) || share < 0 || share > 1)
                throw UsageError{std::string(name) +
                                 " takes a proportion from 0 to 1 (for "
                                 "example 0.2)"};
            thresholds.*field = static_cast<double>(share);
        }));
    }
    return options;
}

}  // namespace nilara
