#include "core/CommandLine.h"

#include <map>

#include "core/NumberText.h"

namespace nilara {

std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                          const CommandSyntax& syntax) {
    std::vector<std::string> positionals(syntax.positionals);
    int given = 0;  // positional arguments so far
    std::vector<int> uses(syntax.options.size());
    std::vector<std::string> last(syntax.options.size());  // each option's last value
    const auto optionOf = [&](const std::string& arg) -> int {
        for (size_t o = 0; o < syntax.options.size(); ++o)
            for (const std::string& name : syntax.options[o].names)
                if (arg == name) return static_cast<int>(o);
        return -1;
    };
    const auto filled = [&](int slot) {
        return syntax.emptyNamesNothing ? !positionals[slot].empty() : slot < given;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const int o = optionOf(arg);
        if (o >= 0 && (!syntax.options[o].takesValue || i + 1 < args.size())) {
            const CommandOption& option = syntax.options[o];
            ++uses[o];
            last[o] = option.takesValue ? args[++i] : std::string();
            option.take(last[o]);
            continue;
        }
        if (!arg.empty() && arg[0] == '-')
            throw UsageError{FormatMessage(syntax.unknownOption, arg)};
        int slot = 0;
        while (slot < syntax.positionals && filled(slot)) ++slot;
        if (slot == syntax.positionals) throw UsageError{syntax.surplus};
        positionals[slot] = arg;
        ++given;
    }
    for (int slot = 0; slot < syntax.positionals; ++slot)
        if (!filled(slot)) throw UsageError{syntax.missing};
    for (size_t o = 0; o < syntax.options.size(); ++o)
        if (!syntax.options[o].required.empty() && last[o].empty())
            throw UsageError{syntax.options[o].required};
    std::map<std::string, int> onceUses;
    for (size_t o = 0; o < syntax.options.size(); ++o)
        if (!syntax.options[o].once.empty()) onceUses[syntax.options[o].once] += uses[o];
    for (const CommandOption& option : syntax.options)
        if (!option.once.empty() && onceUses[option.once] > 1) throw UsageError{option.once};
    return positionals;
}

CommandOption ValueOption(std::vector<std::string> names,
                          std::function<void(const std::string& value)> take) {
    CommandOption option;
    option.names = std::move(names);
    option.take = std::move(take);
    return option;
}

CommandOption ValueOption(std::vector<std::string> names, std::string& into) {
    return ValueOption(std::move(names), [&into](const std::string& value) { into = value; });
}

CommandOption FlagOption(std::vector<std::string> names, std::function<void()> set) {
    CommandOption option;
    option.names = std::move(names);
    option.takesValue = false;
    option.take = [set = std::move(set)](const std::string&) { set(); };
    return option;
}

CommandSyntax ProjectFileSyntax(const std::string& command, std::vector<CommandOption> options) {
    CommandSyntax syntax;
    syntax.options = std::move(options);
    syntax.missing = command + " needs a project file";
    syntax.surplus = command + " takes one project file";
    return syntax;
}

CommandOption OutputOption(std::string& path) {
    return ValueOption({"-o", "--output"}, path);
}

CommandOption QuietOption(bool& quiet) {
    return FlagOption({"--quiet"}, [&quiet] { quiet = true; });
}

CommandOption SeparatorOption(std::optional<char>& separator) {
    return ValueOption({"--decimal-separator"}, [&separator](const std::string& value) {
        if (value.size() != 1) throw UsageError{"--decimal-separator takes one character"};
        separator = value[0];
    });
}

}  // namespace nilara
