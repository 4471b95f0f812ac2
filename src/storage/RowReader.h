// Shared steps of reading a section: the row loop and the checks that turn
// a count the file merely claims into a clear error instead of a crash or a
// huge allocation.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Data.h"
#include "core/Errors.h"
#include "core/Limits.h"
#include "core/NumberText.h"
#include "core/TwoHalves.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"

namespace nilara {

inline void CheckCount(const char* name, int value, int limit) {
    if (value < 0)
        throw FileFormatError(FormatMessage(msg::kNegativeCount, {name, FormatInt(value)}));
    if (value > limit)
        throw FileFormatError(
            FormatMessage(msg::kCountTooLarge, {name, FormatInt(value), FormatInt(limit)}));
}

inline void CheckJumPilihan(int value) {
    if (value < 1 || value > 5)
        throw FileFormatError(FormatMessage(msg::kJumPilihanOutOfRange, FormatInt(value)));
}

// Reads `count` rows: the first child "Subyek" of `container`, then each next
// sibling element whatever its name; `readRow(element, rows)` appends one
// element's row to a column set, and `into` takes the rows in file order. A
// file with fewer rows than it claims fails before anything is allocated for
// the missing ones.
//
// The rows are independent of each other, so a long list is read in two
// halves side by side; the error reported is the one a reading in order
// meets first, whatever the halves did.
template <class Columns, class ReadRow>
void ReadRows(const pugi::xml_node& container, const char* section, int count, ReadRow readRow,
              Columns& into) {
    if (count < 0)
        throw FileFormatError(FormatMessage(msg::kNegativeCount, {"JumItem", FormatInt(count)}));
    if (count == 0) return;
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node element = xml::Child(container, "Subyek");
         element && elements.size() < static_cast<size_t>(count);) {
        elements.push_back(element);
        element = element.next_sibling();
        while (element && element.type() != pugi::node_element) element = element.next_sibling();
    }
    Columns halves[2];
    RunInTwoHalves(static_cast<long long>(elements.size()), [&](long long first, long long end) {
        Columns& rows = halves[first == 0 ? 0 : 1];
        for (long long i = first; i < end; ++i) readRow(elements[i], rows);
    });
    if (elements.size() < static_cast<size_t>(count))
        throw FileFormatError(FormatMessage(
            msg::kTooFewRows,
            {section, FormatInt(static_cast<long long>(elements.size())), FormatInt(count)}));
    for (const Columns& rows : halves) into.Append(rows);
}

// Rows read from a run of row elements, kept apart until they are appended
// to the fresh object in file order: a file read in blocks has its runs of
// rows read side by side.
class RowBatch {
  public:
    virtual ~RowBatch() = default;
    // The first batch makes room for `rows` rows of its kind, in at most
    // `bytes` of text, so that the columns do not grow step by step.
    virtual void AppendTo(TData& fresh, size_t rows, size_t bytes) = 0;
};

// Rows in an `Object`'s column set (Object::List()).
template <class Object>
class ColumnBatch : public RowBatch {
  public:
    using Columns = std::remove_cvref_t<decltype(std::declval<Object&>().List())>;
    void AppendTo(TData& fresh, size_t rows, size_t bytes) override {
        Columns& list = static_cast<Object&>(fresh).List();
        if (list.Count() == 0) list.ReserveLike(rows_, rows, bytes);
        list.Append(rows_);
    }
    Columns rows_;
};

// A RowBatch of `readRow` over `elements`.
template <class Object, class ReadRow>
std::unique_ptr<RowBatch> ReadRowBatch(const std::vector<pugi::xml_node>& elements,
                                       ReadRow readRow) {
    auto batch = std::make_unique<ColumnBatch<Object>>();
    for (const pugi::xml_node& element : elements) readRow(element, batch->rows_);
    return batch;
}

}  // namespace nilara
