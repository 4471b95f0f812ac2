// Shared steps of reading a section: the row loop and the checks that turn
// a count the file merely claims into a clear error instead of a crash or a
// huge allocation.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/Errors.h"
#include "core/Limits.h"
#include "core/NumberText.h"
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
    // The first failing row of [first, end) and what it threw.
    struct Failure {
        size_t at = SIZE_MAX;
        std::exception_ptr error;
    };
    auto readRange = [&](size_t first, size_t end, Failure& failure) {
        for (size_t i = first; i < end; ++i) {
            try {
                rows[i] = readRow(elements[i]);
            } catch (...) {
                failure = {i, std::current_exception()};
                return;
            }
        }
    };
    constexpr size_t kRowsWorthAThread = 4096;
    Failure early, late;
    const size_t half = elements.size() / 2;
    std::thread helper;
    if (half >= kRowsWorthAThread) {
        try {
            helper = std::thread(readRange, half, elements.size(), std::ref(late));
        } catch (const std::system_error&) {
            // No thread to be had: read everything here.
        }
    }
    readRange(0, helper.joinable() ? half : elements.size(), early);
    if (helper.joinable()) helper.join();
    if (early.error) std::rethrow_exception(early.error);
    if (late.error) std::rethrow_exception(late.error);
    if (elements.size() < static_cast<size_t>(count))
        throw FileFormatError(FormatMessage(
            msg::kTooFewRows,
            {section, FormatInt(static_cast<long long>(elements.size())), FormatInt(count)}));
    for (Row& row : rows) addRow(std::move(row));
}

}  // namespace nilara
