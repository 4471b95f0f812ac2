#include "core/Errors.h"

#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {

ListIndexError::ListIndexError(long long index)
    : NilaraError(FormatMessage(msg::kListIndexOutOfBounds, std::to_string(index))) {}

std::string ShownMessage(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace nilara
