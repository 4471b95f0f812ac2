#include "core/AnswerGridSource.h"

#include <algorithm>

namespace nilara {

namespace {

std::string_view AnswerCell(std::string_view answers, size_t item) {
    if (item >= answers.size() || answers[item] == '#') return {};
    return answers.substr(item, 1);
}

}  // namespace

std::string_view AnswerGridSource::Cell(size_t index, int col) const {
    if (col == NameCol) return (*names_)[index];
    if (col < NameCol) return {};
    return AnswerCell((*answers_)[index], static_cast<size_t>(col - NameCol - 1));
}

void AnswerGridSource::Cells(size_t index, int first, std::vector<std::string_view>& cells) const {
    const std::string_view answers = (*answers_)[index];
    for (size_t c = static_cast<size_t>(std::max(first, 0)); c < cells.size(); ++c) {
        const int col = static_cast<int>(c);
        cells[c] = col == NameCol  ? (*names_)[index]
                   : col < NameCol ? std::string_view()
                                   : AnswerCell(answers, c - NameCol - 1);
    }
}

}  // namespace nilara
