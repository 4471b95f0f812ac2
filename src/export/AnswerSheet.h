// The raw answers and the key as a sheet that nilara-cli import reads back:
// a header row (Nama, 1, 2, ...), a KUNCI row, then one row per subject with
// the answers in upper case and "-" for a blank.
#pragma once

#include "core/TextGrid.h"

namespace nilara {

class TDataMentah;

TextGrid AnswerGrid(const TDataMentah& raw);

}  // namespace nilara
