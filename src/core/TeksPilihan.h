// The option texts of a test taken from Google Forms or Moodle, where the
// students chose among texts ("Bandung") rather than letters: per item, the
// text each letter stands for. The import letters the texts; the windows,
// the charts and the exports show them beside the letters. A project
// without them is saved as before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"

namespace nilara {

class TTeksPilihan : public TData {
  public:
    TTeksPilihan();

    // Butir[i][k]: the text of letter 'a' + k of item i + 1; an empty text
    // where a letter has none.
    std::vector<std::vector<std::string>> Butir;

    // No item has a text: the project has none (and its file no section).
    bool Empty() const;
    // The text of `letter` ('a', 'b' ...) of item `item` (1-based), empty
    // when it has none.
    std::string_view Text(int item, char letter) const;
    // "a = Bandung; b = Jakarta" for an item, empty when it has no text.
    std::string ItemLine(int item) const;

    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;
};

// "a = Bandung", or the letter alone where it has no text.
std::string LetterWithText(char letter, std::string_view text);

}  // namespace nilara
