// The arguments report, stats and export read alike: the one project file,
// -o/--output, --decimal-separator; each command adds its own options that
// take a value. Anything else starting with '-' is wrong usage.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nilara::cli {

struct CommandArgs {
    std::string file, output;
    std::optional<char> separator;
};

// A command's own option and what to do with its value (which may throw
// UsageError).
using ValueOptions = std::vector<std::pair<std::string, std::function<void(const std::string&)>>>;

// Throws UsageError naming `command` ("report takes one project file",
// "report needs a project file", ...).
CommandArgs ParseCommandArgs(const std::vector<std::string>& args, const std::string& command,
                             const ValueOptions& own = {});

}  // namespace nilara::cli
