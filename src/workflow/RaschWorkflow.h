// The Rasch model of the current project, for the windows and nilara-cli
// alike.
#pragma once

#include <memory>
#include <vector>

#include "core/DataSkor.h"
#include "core/Rasch.h"
#include "core/ResultTable.h"

namespace nilara {

class AppObjects;

// A fit with the rows it was made from and its tables, which read both: it
// stays where it was made.
struct RaschRun {
    RaschOptions Options;
    std::shared_ptr<const ScoreColumns> Rows;
    RaschResult Result;
    std::vector<ResultTable> Tables;

    RaschRun() = default;
    RaschRun(const RaschRun&) = delete;
    RaschRun& operator=(const RaschRun&) = delete;
};

// Brings the scores up to date (only when the raw answers changed) and fits
// the model to the item columns given (0-based; empty: every item).
std::unique_ptr<RaschRun> RunRasch(AppObjects& app, const RaschOptions& options = {},
                                   const std::vector<int>& columns = {});

}  // namespace nilara
