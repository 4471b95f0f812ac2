#include "cli/ChartHelper.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "core/Errors.h"

extern char** environ;

namespace nilara::cli {

std::string ChartHelperPath(const std::string& who) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path helper = self.parent_path() / "nilara-chart";
    if (error || access(helper.c_str(), X_OK) != 0)
        throw NilaraError(who +
                          ": nilara-chart is not beside nilara-cli; it is built with the "
                          "desktop program (-DNILARA_BUILD_GUI=ON)");
    return helper.string();
}

int RunChartHelper(const std::string& who, const std::vector<std::string>& args,
                   const std::string& input) {
    const std::string helper = ChartHelperPath(who);
    std::vector<std::string> owned{helper};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) throw NilaraError(who + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        throw NilaraError(who + ": " + helper + ": " + std::strerror(spawned));
    }
    // A helper that stops reading early ends with its own message, not ours.
    std::signal(SIGPIPE, SIG_IGN);
    for (size_t done = 0; done < input.size();) {
        const ssize_t n = write(fds[1], input.data() + done, input.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw NilaraError(who + ": " + std::strerror(errno));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace nilara::cli
