// Errors that stop a command. Each carries the Indonesian (or platform) text
// the user sees; the command layer catches them and shows ShownMessage().
#pragma once

#include <stdexcept>
#include <string>

namespace nilara {

class NilaraError : public std::runtime_error {
public:
    explicit NilaraError(const std::string& message) : std::runtime_error(message) {}
};

// "List index out of bounds (%d)" from a row list.
class ListIndexError : public NilaraError {
public:
    explicit ListIndexError(long long index);
};

// The text shown in the error box: a full stop is appended when the message's
// last character sorts after "." (a letter, a digit, a closing quote mark).
std::string ShownMessage(const std::string& message);

}  // namespace nilara
