#include "core/Errors.h"

#include <new>

#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {

ListIndexError::ListIndexError(long long index)
    : NilaraError(FormatMessage(msg::kListIndexOutOfBounds, std::to_string(index))) {}

bool RunCommand(const std::function<void()>& command,
                const std::function<void(const std::string&)>& show) {
    try {
        command();
        return true;
    } catch (const UserCancel&) {
    } catch (const NilaraError& e) {
        show(e.what());
    } catch (const std::bad_alloc&) {
        show(msg::kOutOfMemory);
    } catch (const std::exception& e) {
        show(FormatMessage(msg::kUnexpectedError, e.what()));
    }
    return false;
}

std::string ShownMessage(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace nilara
