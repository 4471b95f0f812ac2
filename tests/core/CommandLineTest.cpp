#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/CommandLine.h"

namespace nilara {
namespace {

struct LineCase {
    std::vector<std::string> args;
    bool emptyNamesNothing;
    // The positional arguments and the options as read, or the message.
    const char* read;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    for (const std::string& arg : c.args) *os << '"' << arg << "\" ";
}

// A command of two positional arguments, a required -o, a flag, two options
// given once between them and one whose value can be wrong.
std::string Read(const LineCase& c) {
    std::string output, choice;
    bool flag = false;
    CommandSyntax syntax;
    syntax.positionals = 2;
    syntax.missing = "needs two";
    syntax.surplus = "takes two";
    syntax.emptyNamesNothing = c.emptyNamesNothing;
    syntax.options = {OutputOption(output).Required("needs -o"),
                      FlagOption({"--flag"}, [&] { flag = true; }),
                      ValueOption({"--a"}, choice).Once("--a or --b once"),
                      ValueOption({"--b"}, choice).Once("--a or --b once"),
                      ValueOption({"--n"}, [](const std::string& value) {
                          if (value == "bad") throw UsageError{"--n is bad"};
                      })};
    try {
        const std::vector<std::string> positionals = ParseCommandLine(c.args, syntax);
        std::string read = positionals[0];
        for (const std::string& part :
             {std::string(","), positionals[1], std::string(" o="), output,
              std::string(flag ? " flag+" : " flag-"), std::string(" "), choice})
            read += part;
        return read;
    } catch (const UsageError& e) {
        return e.message;
    }
}

class CommandLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsTheArgumentsAgainstTheDeclaration) {
    EXPECT_EQ(Read(GetParam()), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        LineCase{{"x", "--output", "f", "y", "--flag"}, true, "x,y o=f flag+ "},
        // A value is the next argument whatever it looks like; the last wins.
        LineCase{{"x", "y", "-o", "-f", "-o", "g"}, true, "x,y o=g flag- "},
        LineCase{{"x", "y", "-o"}, true, "unknown or incomplete option: -o"},
        LineCase{{"x", "y", "--output=f"}, true, "unknown or incomplete option: --output=f"},
        LineCase{{"x", "y", "-", "-o", "f"}, true, "unknown or incomplete option: -"},
        // An option's own error comes at once, before any later mistake.
        LineCase{{"--n", "bad", "--bogus"}, true, "--n is bad"},
        // After the last argument: positional arguments, required options,
        // options given once, in that order.
        LineCase{{"x", "--a", "1", "--b", "2"}, true, "needs two"},
        LineCase{{"x", "y", "z", "-o", "f"}, true, "takes two"},
        LineCase{{"x", "y", "--a", "1", "--a", "2"}, true, "needs -o"},
        LineCase{{"x", "y", "-o", "f", "-o", ""}, true, "needs -o"},
        LineCase{{"x", "y", "-o", "f", "--a", "1", "--b", "2"}, true, "--a or --b once"},
        LineCase{{"x", "y", "-o", "f", "--b", "2"}, true, "x,y o=f flag- 2"},
        // An empty argument names nothing, or counts as one.
        LineCase{{"", "x", "", "y", "-o", "f"}, true, "x,y o=f flag- "},
        LineCase{{"x", "", "y", "-o", "f"}, false, "takes two"},
        LineCase{{"", "y", "-o", "f"}, false, ",y o=f flag- "},
        LineCase{{"x", "", "-o", "f"}, true, "needs two"}));

}  // namespace
}  // namespace nilara
