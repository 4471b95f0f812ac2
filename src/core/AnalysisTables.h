// The classical analyses per item as result tables, one definition each:
// the window's grid, its printed copy and JSON read them. Filled by the
// analysis workflow right after each computation.
#pragma once

#include <memory>
#include <vector>

#include "core/ResultTable.h"

namespace nilara {

class TItemKesukaran;
class TItemPembeda;
class TitemKorelasiButir;
class TitemPengecoh;

ResultTable DifficultyTable(const std::vector<std::unique_ptr<TItemKesukaran>>& rows);
ResultTable DiscriminationTable(const std::vector<std::unique_ptr<TItemPembeda>>& rows);
ResultTable CorrelationTable(const std::vector<std::unique_ptr<TitemKorelasiButir>>& rows);
// Columns for `options` options (a negative count as none).
ResultTable DistractorTable(const std::vector<std::unique_ptr<TitemPengecoh>>& rows, int options);

}  // namespace nilara
