// Shared steps of reading a section: the row loop and the checks that turn
// a count the file merely claims into a clear error instead of a crash or a
// huge allocation.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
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
// sibling element whatever its name; `readRow` turns one element into a row
// and `addRow` takes the rows in file order. A file with fewer rows than it
// claims fails before anything is allocated for the missing ones.
//
// The rows are independent of each other, so a long list is read in two
// halves side by side; the error reported is the one a reading in order
// meets first, whatever the halves did.
template <class ReadRow, class AddRow>
void ReadRows(const pugi::xml_node& container, const char* section, int count, ReadRow readRow,
              AddRow addRow) {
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
    using Row = decltype(readRow(elements.front()));
    std::vector<Row> rows(elements.size());
    RunInTwoHalves(static_cast<long long>(elements.size()), [&](long long first, long long end) {
        for (long long i = first; i < end; ++i) rows[i] = readRow(elements[i]);
    });
    if (elements.size() < static_cast<size_t>(count))
        throw FileFormatError(FormatMessage(
            msg::kTooFewRows,
            {section, FormatInt(static_cast<long long>(elements.size())), FormatInt(count)}));
    for (Row& row : rows) addRow(std::move(row));
}

// Rows read from a run of row elements, kept apart until they are appended
// to the fresh object in file order: a file read in blocks has its runs of
// rows read side by side.
class RowBatch {
  public:
    virtual ~RowBatch() = default;
    virtual void AppendTo(TData& fresh) = 0;
};

// A RowBatch of `readRow` over `elements`, each row handed to
// addRow(object, row) when appended to an `Object`.
template <class Object, class ReadRow, class AddRow>
std::unique_ptr<RowBatch> ReadRowBatch(const std::vector<pugi::xml_node>& elements, ReadRow readRow,
                                       AddRow addRow) {
    using Row = decltype(readRow(elements.front()));
    class Rows : public RowBatch {
      public:
        explicit Rows(AddRow add) : add_(add) {}
        void AppendTo(TData& fresh) override {
            auto& object = static_cast<Object&>(fresh);
            for (Row& row : rows_) add_(object, std::move(row));
        }
        std::vector<Row> rows_;

      private:
        AddRow add_;
    };
    auto batch = std::make_unique<Rows>(addRow);
    batch->rows_.reserve(elements.size());
    for (const pugi::xml_node& element : elements) batch->rows_.push_back(readRow(element));
    return batch;
}

}  // namespace nilara
