#include "storage/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "storage/FileKind.h"
#include "storage/StorageMessages.h"

namespace nilara {

namespace {

[[noreturn]] void ThrowCreateError(const std::string& path, int error) {
    throw IoError(FormatMessage(msg::kCannotCreateFile, {path, std::strerror(error)}));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends in (it need not exist yet).
std::string FollowLinks(const std::string& target) {
    std::string path = target;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (hops == 40) ThrowCreateError(target, ELOOP);
        std::string link(static_cast<size_t>(info.st_size) + 1, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) ThrowCreateError(target, errno);
        link.resize(static_cast<size_t>(length));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
}

mode_t DefaultMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplaceFile::ReplaceFile(const std::string& target)
    : target_(target), path_(FollowLinks(target)), folder_(FolderOf(path_)), mode_(DefaultMode()) {
    struct stat info {};
    if (stat(path_.c_str(), &info) == 0) {
        exists_ = true;
        RefuseSpecialFile(target_, info.st_mode);
        if (S_ISDIR(info.st_mode)) ThrowCreateError(target_, EISDIR);
        // As an editor does: a file without any write permission is not
        // replaced, whoever asks.
        if (access(path_.c_str(), W_OK) != 0) ThrowCreateError(target_, errno);
        if ((info.st_mode & 0222) == 0) ThrowCreateError(target_, EACCES);
        if (info.st_nlink > 1)
            throw IoError(FormatMessage(
                msg::kHardLinked, {target_, FormatInt(static_cast<long long>(info.st_nlink))}));
        uid_ = info.st_uid;
        gid_ = info.st_gid;
        mode_ = info.st_mode & 07777;
    }

    int fd = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    anonymous_ = fd >= 0;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without anonymous files: a short name from the start.
        std::string name = folder_ + "/.nilara-XXXXXX";
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) named_ = name;
    }
    if (fd < 0) ThrowCreateError(target_, errno);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        const int error = errno;
        close(fd);
        if (!named_.empty()) unlink(named_.c_str());
        ThrowCreateError(target_, error);
    }
}

ReplaceFile::~ReplaceFile() {
    if (file_) std::fclose(file_);
    if (!named_.empty()) unlink(named_.c_str());
}

void ReplaceFile::FailWrite(int error) {
    throw IoError(FormatMessage(msg::kCannotWriteFile, {target_, std::strerror(error)}));
}

std::string ReplaceFile::LinkUnderShortName() {
    const std::string self = "/proc/self/fd/" + std::to_string(fileno(file_));
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        const std::string name = folder_ + "/.nilara-" + suffix;
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno == EEXIST) continue;
        // Without /proc, where the process may (CAP_DAC_READ_SEARCH).
        if (errno == ENOENT &&
            linkat(fileno(file_), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
            return name;
        FailWrite(errno);
    }
    FailWrite(EEXIST);
}

void ReplaceFile::Commit(int error) {
    if (error) FailWrite(error);
    const int fd = fileno(file_);
    if (std::fflush(file_) != 0) FailWrite(errno ? errno : EIO);
    // Owner and group as they were; a user who may not give the file away
    // may still keep its group.
    if (exists_ && fchown(fd, uid_, gid_) != 0) {
        if (errno != EPERM) FailWrite(errno);
        if (fchown(fd, static_cast<uid_t>(-1), gid_) != 0 && errno != EPERM) FailWrite(errno);
    }
    if (fchmod(fd, mode_) != 0) FailWrite(errno);
    if (fsync(fd) != 0) FailWrite(errno);
    if (anonymous_) named_ = LinkUnderShortName();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) FailWrite(errno);
    if (std::rename(named_.c_str(), path_.c_str()) != 0) ThrowCreateError(target_, errno);
    named_.clear();
    // The rename itself must survive a power cut.
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace nilara
