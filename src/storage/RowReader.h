// Shared steps of reading a section: the row loop and the checks that turn
// a count the file merely claims into a clear error instead of a crash or a
// huge allocation.
#pragma once

#include <pugixml.hpp>
#include <string>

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
// sibling element whatever its name. A file with fewer rows than it claims
// fails before anything is allocated for the missing ones.
template <class ReadRow>
void ReadRows(const pugi::xml_node& container, const char* section, int count, ReadRow readRow) {
    if (count < 0)
        throw FileFormatError(FormatMessage(msg::kNegativeCount, {"JumItem", FormatInt(count)}));
    if (count == 0) return;
    pugi::xml_node element = xml::Child(container, "Subyek");
    for (int i = 0; i < count; ++i) {
        if (!element)
            throw FileFormatError(
                FormatMessage(msg::kTooFewRows, {section, FormatInt(i), FormatInt(count)}));
        const pugi::xml_node current = element;
        element = element.next_sibling();
        while (element && element.type() != pugi::node_element) element = element.next_sibling();
        readRow(current);
    }
}

}  // namespace nilara
