/*
 * Reads the arguments in one pass. Each command's own value options are tried first, then the
 * shared -o/--output and --decimal-separator. The one bare argument is taken as the project file.
 */
#include "cli/CommandArgs.h"

#include "cli/Commands.h"

namespace nilara::cli {

CommandArgs ParseCommandArgs(const std::vector<std::string>& args, const std::string& command,
                             const ValueOptions& own) {
    CommandArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option given as the last argument has no value, so it falls through to the
        // unknown-or-incomplete error.
        const bool hasValue = i + 1 < args.size();
        bool taken = false;
        for (const auto& [name, handle] : own) {
            if (arg == name && hasValue) {
                handle(args[++i]);
                taken = true;
                break;
            }
        }
        if (taken) continue;
        if (arg == "--decimal-separator" && hasValue) {
            const std::string& sep = args[++i];
            // "," is accepted; ", " or an empty value is refused.
            if (sep.size() != 1) throw UsageError{"--decimal-separator takes one character"};
            parsed.separator = sep[0];
        } else if ((arg == "--output" || arg == "-o") && hasValue) {
            parsed.output = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (parsed.file.empty()) {
            parsed.file = arg;
        } else {
            // A second bare argument is refused, as is none at all after the loop.
            throw UsageError{command + " takes one project file"};
        }
    }
    if (parsed.file.empty()) throw UsageError{command + " needs a project file"};
    return parsed;
}

}  // namespace nilara::cli
