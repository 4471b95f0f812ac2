#include "core/ResultTable.h"

namespace nilara {

int ResultTable::ColumnIndex(std::string_view key) const {
    for (size_t c = 0; c < Columns.size(); ++c)
        if (Columns[c].Key == key) return static_cast<int>(c);
    return -1;
}

}  // namespace nilara
