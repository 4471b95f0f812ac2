// Fixing a wrong key in one step, as the statistics suggest it; voiding an
// item or giving it several keys, and undoing that.
#pragma once

#include <cstddef>
#include <optional>

#include "core/ResultTable.h"

namespace nilara {

class AppObjects;
struct ItemRule;

// Sets the key of `item` (1-based) to `letter` (an option letter in either
// case, stored as given) exactly as typing it into the key row of the raw
// data editor and closing the editor would: the key row becomes one cell per
// item ("#" an empty cell), the raw answers count as changed, every subject is
// scored again and every analysis is out of date. Changing the letter back
// undoes it. Throws InputError for an item that does not exist or a letter
// beyond the options, changing nothing.
void ChangeKey(AppObjects& app, int item, char letter);

// Gives `item` (1-based) the rule (several keys, or voided with credit or
// dropped; a plain rule takes the key row's letter again), logs the change
// and, as ChangeKey does, scores every subject again. Returns false, changing
// nothing, when the item has the rule already. Throws InputError for an item
// that does not exist or a key beyond the options.
bool ChangeItemRule(AppObjects& app, int item, const ItemRule& rule);
// Takes back the voiding of `item`: its latest logged change, when that
// voided it, leaves the log (so the project is as before it), else the item
// gets a plain rule. Throws InputError for an item that is not voided.
void UnvoidItem(AppObjects& app, int item);
// Undoes the logged change at `index` (the item's latest) and scores again.
// Throws InputError when a later change of the same item stands in the way.
void UndoItemRule(AppObjects& app, std::size_t index);

// ChangeItemRule and UndoItemRule with each subject's total before and after
// the change, as a table titled with it, for the teacher to check; nothing
// when the item had the rule already.
std::optional<ResultTable> ChangeItemRuleCompared(AppObjects& app, int item, const ItemRule& rule);
ResultTable UndoItemRuleCompared(AppObjects& app, std::size_t index);
// UnvoidItem, likewise.
ResultTable UnvoidItemCompared(AppObjects& app, int item);

}  // namespace nilara
