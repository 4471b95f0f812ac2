/*
 * Finds and runs nilara-chart, the Qt drawing program, on behalf of nilara-cli. FindChartHelper
 * looks beside the running executable, then in a libexec folder. ChartHelperPath turns a miss into
 * an error. RunChartHelper spawns the helper with a --parent argument and the caller's arguments,
 * and sends it a length-framed input over a pipe. It then waits for the helper and turns the
 * outcome into an exit status or a NilaraError. It judges whether the output was saved by
 * comparing the file's device and inode before and after the run.
 */
#include "cli/ChartHelper.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "cli/Commands.h"
#include "core/Errors.h"
#include "core/NumberText.h"

// Passed to posix_spawn, so the helper inherits this process's environment.
extern char** environ;

namespace nilara::cli {

namespace {

constexpr const char* kHelperSignal = "%s: nilara-chart berhenti karena sinyal %s (%s)";
constexpr const char* kHelperStatus = "%s: nilara-chart berhenti dengan status keluar %s";
constexpr const char* kHelperSavedNothing = "%s: nilara-chart selesai tanpa menyimpan \"%s\"";

// Which file a path names now (its links followed); {0, 0} when none.
std::pair<dev_t, ino_t> FileIdentity(const std::string& path) {
    struct stat info {};
    // A missing path and a non-regular file both give {0, 0}, so a second member of 0 later means
    // no saved file.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {0, 0};
    return {info.st_dev, info.st_ino};
}

}  // namespace

std::string FindChartHelper() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the executable's link can't be read, the result is "", the same as when no helper is
    // installed.
    if (error) return "";
    // Beside nilara-cli in a build; installed, in the package's libexec folder.
    for (const std::filesystem::path& helper :
         {self.parent_path() / "nilara-chart",
          self.parent_path().parent_path() / "libexec" / "nilara" / "nilara-chart"})
        if (access(helper.c_str(), X_OK) == 0) return helper.string();
    return "";
}

std::string ChartHelperPath(const std::string& who) {
    std::string helper = FindChartHelper();
    if (helper.empty())
        throw NilaraError(who +
                          ": nilara-chart is not beside nilara-cli; it is built with the "
                          "desktop program (-DNILARA_BUILD_GUI=ON)");
    return helper;
}

int RunChartHelper(const std::string& who, const std::vector<std::string>& args,
                   const std::string& input, const std::string& output) {
    const std::string helper = ChartHelperPath(who);
    // The helper path is argv[0], and --parent with this process's id comes before the caller's
    // own arguments.
    std::vector<std::string> owned{helper, "--parent", std::to_string(getpid())};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers point into the strings of `owned`, so `owned` must stay unchanged until the
    // spawn has happened.
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The helper replaces the file whole, so a new file means it saved.
    const auto before = FileIdentity(output);
    int fds[2];
    if (pipe(fds) != 0) throw NilaraError(who + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end becomes the helper's standard input. The helper's copy of the write end is
    // closed, so its reads hit end of file once this process closes fds[1].
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    // Flushed before the spawn, so text this process buffered earlier is not printed after the
    // helper's output.
    std::fflush(stdout);
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read end belongs to the helper now. It is closed here whether or not the spawn worked.
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        throw NilaraError(who + ": " + helper + ": " + std::strerror(spawned));
    }
    // A helper that stops reading early ends with its own message, not ours.
    std::signal(SIGPIPE, SIG_IGN);
    // For the input "hello", the pipe carries "5\nhello". An empty input sends just "0\n".
    const std::string framed = std::to_string(input.size()) + "\n";
    for (const std::string* part : {&framed, &input}) {
        for (size_t done = 0; done < part->size();) {
            const ssize_t n = write(fds[1], part->data() + done, part->size() - done);
            if (n < 0 && errno == EINTR) continue;
            // If a write fails, the rest is not sent. The helper then has fewer bytes than
            // announced, and its exit status is judged below.
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }
    close(fds[1]);
    int status = 0;
    // Waiting again after an interrupting signal; any other failure is thrown.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw NilaraError(who + ": " + std::strerror(errno));

    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        throw NilaraError(
            FormatMessage(kHelperSignal, {who, FormatInt(signal), strsignal(signal)}));
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // These two statuses pass through unchanged, because the helper has already printed its own
    // message.
    if (code == kFailed || code == kUsage) return code;
    if (code != kOk) throw NilaraError(FormatMessage(kHelperStatus, {who, FormatInt(code)}));
    const auto after = FileIdentity(output);
    // If no regular file is there now, or it is still the same file as before, the helper exited 0
    // without replacing the output.
    if (after.second == 0 || after == before)
        throw NilaraError(FormatMessage(kHelperSavedNothing, {who, output}));
    return kOk;
}

}  // namespace nilara::cli
