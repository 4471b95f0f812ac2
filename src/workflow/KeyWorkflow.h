// Fixing a wrong key in one step, as the statistics suggest it.
#pragma once

namespace nilara {

class AppObjects;

// Sets the key of `item` (1-based) to `letter` (an option letter in either
// case, stored as given) exactly as typing it into the key row of the raw
// data editor and closing the editor would: the key row becomes one cell per
// item ("#" an empty cell), the raw answers count as changed, every subject is
// scored again and every analysis is out of date. Changing the letter back
// undoes it. Throws InputError for an item that does not exist or a letter
// beyond the options, changing nothing.
void ChangeKey(AppObjects& app, int item, char letter);

}  // namespace nilara
