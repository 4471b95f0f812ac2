// The flag limits as command-line options, shared by nilara-cli stats and
// nilara-chart: --low-d D, --hard P, --easy P, --functioning P, --blanks P,
// each a proportion from 0 to 1 with "." as separator whatever the locale.
#pragma once

#include <vector>

#include "core/CommandLine.h"
#include "core/FlagThresholds.h"

namespace nilara {

// The five options, each setting its limit in `thresholds`.
std::vector<CommandOption> ThresholdOptions(FlagThresholds& thresholds);

}  // namespace nilara
