// The flag limits as command-line options, shared by nilara-cli stats and
// nilara-chart: --low-d D, --hard P, --easy P, --functioning P, --blanks P.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/FlagThresholds.h"

namespace nilara {

// The limit an option sets, or null when `option` names none.
double FlagThresholds::*ThresholdOption(std::string_view option);

// A proportion from 0 to 1 with "." as separator whatever the locale, or
// nothing.
std::optional<double> ParseProportion(std::string_view text);

// The wrong-usage message of a bad value: "--low-d takes a proportion ...".
std::string ProportionUsage(std::string_view option);

}  // namespace nilara
