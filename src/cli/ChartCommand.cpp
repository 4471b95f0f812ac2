// nilara-cli chart FILE.nlr --kind histogram|dd|options [--item N] -o OUT
// Drawing needs Qt, which nilara-cli does without: the command hands its
// arguments to nilara-chart beside it (built with the desktop program), which
// reads and checks them.
#include "cli/ChartHelper.h"
#include "cli/Commands.h"
#include "core/ChartOptions.h"

namespace nilara::cli {

int Chart(const std::vector<std::string>& args) {
    // The file nilara-chart is to write, read as it reads its arguments. When
    // it refuses them it says so itself, and never gets to write.
    std::string output;
    try {
        output = ParseChartOptions(args).output;
    } catch (const UsageError&) {
    }
    return RunChartHelper("nilara-cli chart", args, "", output);
}

}  // namespace nilara::cli
