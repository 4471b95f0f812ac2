// The one reader of command lines. Each command of nilara-cli, and
// nilara-chart, declares its options and its positional arguments once, with
// its own wording of each mistake; ParseCommandLine reads the arguments
// against that declaration.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nilara {

// Wrong usage: the program prints the message and its usage text and ends
// with status 2. Not a NilaraError, so that it passes RunCommand, which
// reports the errors of a command that ran, on its way to the entry point.
struct UsageError {
    std::string message;
};

struct CommandOption {
    // Its spellings ("-o", "--output"); only the whole argument matches, so
    // "--output=FILE" is no spelling of it.
    std::vector<std::string> names;
    // A value option takes the next argument, whatever it looks like; without
    // one left it is an incomplete option.
    bool takesValue = true;
    // Called at each use, in the order of the command line, with the value
    // ("" for a flag); may throw UsageError.
    std::function<void(const std::string& value)> take;
    // When set, the message of a command line without this option or whose
    // last value of it is empty.
    std::string required;
    // When set, the options with this same message are given once between
    // them, else it is the error.
    std::string once;

    CommandOption Required(std::string message) && {
        required = std::move(message);
        return std::move(*this);
    }
    CommandOption Once(std::string message) && {
        once = std::move(message);
        return std::move(*this);
    }
};

CommandOption ValueOption(std::vector<std::string> names,
                          std::function<void(const std::string& value)> take);
// An option whose value is kept as it is, the last one given.
CommandOption ValueOption(std::vector<std::string> names, std::string& into);
CommandOption FlagOption(std::vector<std::string> names, std::function<void()> set);

struct CommandSyntax {
    std::vector<CommandOption> options;
    // How many positional arguments there are, and the messages when one is
    // left out or one too many is given.
    int positionals = 1;
    std::string missing, surplus;
    // An argument starting with '-' that is no option, or a value option
    // with no argument after it; "%s" stands for that argument.
    std::string unknownOption = "unknown or incomplete option: %s";
    // True: an empty argument names nothing, so the next positional argument
    // still takes its place. False: every argument counts.
    bool emptyNamesNothing = true;
};

// Reads `args` against `syntax` and returns the positional arguments. Wrong
// usage throws UsageError: an option's own error at once, then after the
// last argument a positional argument left out, a required option left out,
// an option given more than once, in that order.
std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                          const CommandSyntax& syntax);

// A command that reads one project file ("report needs a project file",
// "report takes one project file").
CommandSyntax ProjectFileSyntax(const std::string& command, std::vector<CommandOption> options);

// The options several commands share: -o/--output and --decimal-separator.
CommandOption OutputOption(std::string& path);
CommandOption SeparatorOption(std::optional<char>& separator);
// --quiet, which every command of nilara-cli takes: no progress line.
CommandOption QuietOption(bool& quiet);

}  // namespace nilara
