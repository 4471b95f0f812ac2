// Errors that stop a command, one family under NilaraError. Each carries the
// Indonesian (or platform) text the user sees; the edges where commands start
// (the windows' commands, nilara-cli) catch them with RunCommand and show
// ShownMessage().
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace nilara {

class NilaraError : public std::runtime_error {
  public:
    explicit NilaraError(const std::string& message) : std::runtime_error(message) {}
};

// A project file that is not well-formed XML; the message names the line.
class ParseError : public NilaraError {
  public:
    ParseError(const std::string& message, std::string file, long long line)
        : NilaraError(message), File(std::move(file)), Line(line) {}
    std::string File;
    long long Line;
};

// A project file that is XML but holds a value or a count the program cannot
// take.
class FileFormatError : public NilaraError {
  public:
    using NilaraError::NilaraError;
};

// A file that cannot be opened, created, written or replaced.
class IoError : public NilaraError {
  public:
    using NilaraError::NilaraError;
};

// A figure that cannot be computed from the data ("Invalid floating point
// operation", a group of no subjects, a missing key).
class CalculationError : public NilaraError {
  public:
    using NilaraError::NilaraError;
};

// A request the data cannot take: an item that does not exist, a letter
// beyond the options.
class InputError : public NilaraError {
  public:
    using NilaraError::NilaraError;
};

// An outside file (CSV, XLSX, ODS, fixed-width text) that cannot be turned
// into raw answers: the message names the row and column where it can.
class ImportError : public NilaraError {
  public:
    using NilaraError::NilaraError;
};

// An answer cell the import was told to stop at: where it is, so that a
// caller can show it (Row 1-based, Column as the import names columns,
// Text as the message echoes it). NotAnAnswer: no letter or digit at all,
// rather than one beyond the options.
class InvalidCellError : public ImportError {
  public:
    InvalidCellError(const std::string& message, long long row, std::string column,
                     std::string text, bool notAnAnswer)
        : ImportError(message),
          Row(row),
          Column(std::move(column)),
          Text(std::move(text)),
          NotAnAnswer(notAnAnswer) {}
    long long Row;
    std::string Column;
    std::string Text;
    bool NotAnAnswer;
};

// An import that found no answer key: the caller may ask for one (typed, a
// row of the sheet, or a separate file) and run the import again.
class MissingKeyError : public ImportError {
  public:
    using ImportError::ImportError;
};

// "List index out of bounds (%d)" from a row list.
class ListIndexError : public NilaraError {
  public:
    explicit ListIndexError(long long index);
};

// The user chose to stop; nothing is shown.
class UserCancel : public NilaraError {
  public:
    UserCancel() : NilaraError("") {}
};

// The text shown in the error box: a full stop is appended when the message's
// last character sorts after "." (a letter, a digit, a closing quote mark).
std::string ShownMessage(const std::string& message);

// Runs a command where commands start. An error that stops it, running out
// of memory, or any other failure is handed to `show` as the message the user
// reads (before ShownMessage); a UserCancel ends it quietly. False when the
// command did not complete.
bool RunCommand(const std::function<void()>& command,
                const std::function<void(const std::string&)>& show);

}  // namespace nilara
