// Sub-scores per KD of the current project, for the windows and nilara-cli
// alike.
#pragma once

#include <vector>

#include "core/KdScores.h"

namespace nilara {

class AppObjects;

// From the scores as they are (the caller brings them up to date first),
// the raw answers' item count and the scoring weights. Every item counts
// and none is credited. Errors propagate.
KdResult RunKdScores(AppObjects& app, const std::vector<KdItem>& map, double kkm);

// The same with the project's own map and KKM, for its charts; throws
// InputError when the project has no map.
KdResult ProjectKdScores(AppObjects& app);

}  // namespace nilara
