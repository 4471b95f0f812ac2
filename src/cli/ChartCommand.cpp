// nilara-cli chart FILE.nlr --kind histogram|dd|options [--item N] -o OUT
// Drawing needs Qt, which nilara-cli does without: the command hands its
// arguments to nilara-chart beside it (built with the desktop program), which
// reads and checks them.
#include "cli/ChartHelper.h"
#include "cli/Commands.h"
#include "core/ThresholdOptions.h"

namespace nilara::cli {

namespace {

// The file nilara-chart is to write, its arguments read as it reads them: the
// value of the last -o or --output.
std::string OutputOf(const std::vector<std::string>& args) {
    std::string output;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" || arg == "--output")
            output = args[++i];
        else if (arg == "--kind" || arg == "--item" || arg == "--decimal-separator" ||
                 arg == "--parent" || ThresholdOption(arg))
            ++i;
    }
    return output;
}

}  // namespace

int Chart(const std::vector<std::string>& args) {
    return RunChartHelper("nilara-cli chart", args, "", OutputOf(args));
}

}  // namespace nilara::cli
