// nilara-cli chart FILE.nlr --kind histogram|dd|options [--item N] -o OUT
// Drawing needs Qt, which nilara-cli does without: the command hands its
// arguments to nilara-chart beside it (built with the desktop program).
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/Commands.h"
#include "core/Errors.h"

namespace nilara::cli {

int Chart(const std::vector<std::string>& args) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path helper = self.parent_path() / "nilara-chart";
    if (error || access(helper.c_str(), X_OK) != 0)
        throw NilaraError(
            "nilara-cli chart: nilara-chart is not beside nilara-cli; it is built with the "
            "desktop program (-DNILARA_BUILD_GUI=ON)");
    std::vector<std::string> owned{helper.string()};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(helper.c_str(), argv.data());
    throw NilaraError("nilara-cli chart: " + helper.string() + ": " + std::strerror(errno));
}

}  // namespace nilara::cli
