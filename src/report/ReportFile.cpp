#include "report/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "report/ReportMessages.h"
#include "report/ReportText.h"

namespace nilara {

namespace {

// The report file as it was before the report: a failed append puts it back
// (its old length, or no file when the append created it).
struct ReportTarget {
    std::string path;
    bool created = false;
    bool regular = false;
    off_t oldLength = 0;

    void Restore(int fd) const {
        if (created)
            unlink(path.c_str());
        else if (regular && (fd < 0 || ftruncate(fd, oldLength) != 0))
            truncate(path.c_str(), oldLength);
    }
};

int OpenForAppend(ReportTarget& target) {
    const char* path = target.path.c_str();
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    target.created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    // A dangling symbolic link: its target is created as fopen would.
    if (fd < 0 && errno == ENOENT) fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw IoError(
            FormatMessage(msg::kCannotOpenReportFile, {target.path, std::strerror(errno)}));
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        target.regular = true;
        target.oldLength = target.created ? 0 : info.st_size;
    }
    return fd;
}

IoError WriteError(int error) {
    return IoError(FormatMessage(msg::kReportWriteError, FormatInt(error)) + " (" +
                   std::strerror(error) + ")");
}

}  // namespace

void AppendReportToFile(const std::string& path, const ReportText& report) {
    ReportTarget target{path};
    const int fd = OpenForAppend(target);
    std::FILE* file = fdopen(fd, "ab");
    auto fail = [&](int error) {
        target.Restore(file ? fileno(file) : fd);
        if (file) std::fclose(file);
        return WriteError(error);
    };
    if (!file) {
        const int error = errno;
        target.Restore(fd);
        close(fd);
        throw IoError(FormatMessage(msg::kCannotOpenReportFile, {path, std::strerror(error)}));
    }
    std::string buffer;
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i, buffer);
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
            std::fwrite("\r\n", 1, 2, file) != 2)
            throw fail(errno ? errno : EIO);
    }
    if (std::fflush(file) != 0) throw fail(errno ? errno : EIO);
    if (std::fclose(file) != 0) {
        const int error = errno ? errno : EIO;
        file = nullptr;
        target.Restore(-1);
        throw WriteError(error);
    }
}

std::string ReportFileName(const std::string& projectFileName) {
    std::string name(BaseName(projectFileName));
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".txt";
}

}  // namespace nilara
