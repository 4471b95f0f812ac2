// The subjects' rows of an editor grid read straight from the answer
// columns: column `NameCol` the name, the columns after it one answer letter
// per item ("#", or a position past the end of a short row, an empty cell).
#pragma once

#include <memory>

#include "core/DataMentah.h"
#include "core/TextGrid.h"

namespace nilara {

class AnswerGridSource : public GridRowSource {
  public:
    static constexpr int NameCol = 1;

    // Holds the columns as they are now: a later change to `rows` goes to a
    // copy of its own and leaves these alone.
    explicit AnswerGridSource(const AnswerColumns& rows)
        : names_(rows.SharedNames().Share()), answers_(rows.SharedAnswers().Share()) {}

    // True while these are the columns `rows` holds.
    bool Reads(const AnswerColumns& rows) const {
        return names_ == rows.SharedNames().Share() && answers_ == rows.SharedAnswers().Share();
    }

    std::string_view Cell(size_t index, int col) const override;
    void Cells(size_t index, int first, std::vector<std::string_view>& cells) const override;

  private:
    std::shared_ptr<const TextColumn> names_;
    std::shared_ptr<const TextColumn> answers_;
};

}  // namespace nilara
