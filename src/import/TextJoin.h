// Lists in messages ("Nilai, Kedua") built by appending, one place for it.
#pragma once

#include <string>
#include <string_view>

namespace nilara {

// Appends `item` to `list`, after `separator` unless the list is empty.
inline void AppendJoined(std::string& list, std::string_view item, std::string_view separator) {
    if (!list.empty()) list.append(separator);
    list.append(item);
}

}  // namespace nilara
