// The questions of the commands on an item's rule: one answer out of a
// list ("Anulir Soal...", "Riwayat Perubahan...") and the letters taken as
// right ("Kunci Ganda..."). Each is made when asked, modal on `parent`.
#pragma once

#include <optional>
#include <string>

#include "views/UserPrompts.h"

class QWidget;

namespace nilara::ui {

// The index of the answer chosen, or nothing after "Batal".
std::optional<int> AskChoiceDialog(const ChoiceQuestion& question, QWidget* parent);
// The letters ticked, upper case, in order; nothing after "Batal".
std::optional<std::string> AskKeyLettersDialog(const KeyLettersQuestion& question, QWidget* parent);

}  // namespace nilara::ui
