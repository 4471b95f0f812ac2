// nilara-cli chart FILE.nlr --kind histogram|dd|options [--item N] -o OUT
// Drawing needs Qt, which nilara-cli does without: the command hands its
// arguments to nilara-chart beside it (built with the desktop program).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/ChartHelper.h"
#include "cli/Commands.h"
#include "core/Errors.h"

namespace nilara::cli {

int Chart(const std::vector<std::string>& args) {
    const std::string helper = ChartHelperPath("nilara-cli chart");
    std::vector<std::string> owned{helper};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(helper.c_str(), argv.data());
    throw NilaraError("nilara-cli chart: " + helper + ": " + std::strerror(errno));
}

}  // namespace nilara::cli
