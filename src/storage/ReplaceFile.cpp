#include "storage/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "storage/FileKind.h"

namespace nilara {

namespace {

mode_t DefaultMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplaceFile::ReplaceFile(const std::string& target, ReplaceMessages messages)
    : target_(target),
      messages_(messages),
      path_(FollowLinks(target, messages.create)),
      folder_(FolderOf(path_)),
      mode_(DefaultMode()) {
    struct stat info {};
    if (stat(path_.c_str(), &info) == 0) {
        exists_ = true;
        RefuseSpecialFile(target_, info.st_mode);
        if (S_ISDIR(info.st_mode)) FailCreate(EISDIR);
        // As an editor does: a file without any write permission is not
        // replaced, whoever asks.
        if (access(path_.c_str(), W_OK) != 0) FailCreate(errno);
        if ((info.st_mode & 0222) == 0) FailCreate(EACCES);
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
    if (fd < 0) FailCreate(errno);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        const int error = errno;
        close(fd);
        if (!named_.empty()) unlink(named_.c_str());
        FailCreate(error);
    }
}

ReplaceFile::~ReplaceFile() {
    if (file_) std::fclose(file_);
    if (!named_.empty()) unlink(named_.c_str());
}

void ReplaceFile::FailCreate(int error) const {
    throw IoError(FormatMessage(messages_.create, {target_, std::strerror(error)}));
}

void ReplaceFile::FailWrite(int error) const {
    throw IoError(FormatMessage(messages_.write, {target_, std::strerror(error)}));
}

std::string ReplaceFile::StagedPath() const {
    if (!anonymous_) return named_;
    return "/proc/self/fd/" + std::to_string(fileno(file_));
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

void ReplaceFile::Complete(int error) {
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
}

void ReplaceFile::Place(bool keepOld) {
    // Swapped rather than renamed, the old version stays at hand under the
    // short name until the caller knows it is not wanted back.
    if (keepOld && exists_ &&
        renameat2(AT_FDCWD, named_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0) {
        old_ = named_;
    } else if (std::rename(named_.c_str(), path_.c_str()) != 0) {
        FailCreate(errno);
    }
    named_.clear();
    placed_ = true;
}

void ReplaceFile::Settle() {
    if (!old_.empty()) unlink(old_.c_str());
    old_.clear();
    SyncFolder();
}

void ReplaceFile::Undo() {
    if (!placed_) return;
    // Where the file system could not swap names, no old version was kept to
    // put back; where swapping back fails, the old version keeps its short
    // name rather than being lost.
    if (!old_.empty()) {
        if (renameat2(AT_FDCWD, old_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0)
            unlink(old_.c_str());
    } else if (!exists_) {
        unlink(path_.c_str());
    }
    old_.clear();
    placed_ = false;
    SyncFolder();
}

void ReplaceFile::SyncFolder() const {
    // The rename itself must survive a power cut.
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void ReplaceFile::Commit(int error) {
    Complete(error);
    Place(false);
    Settle();
}

void ReplaceFile::CommitAll(const std::vector<std::pair<ReplaceFile*, int>>& files) {
    for (const auto& [file, error] : files) file->Complete(error);
    size_t placed = 0;
    try {
        for (; placed < files.size(); ++placed) files[placed].first->Place(true);
    } catch (...) {
        while (placed > 0) files[--placed].first->Undo();
        throw;
    }
    for (const auto& [file, error] : files) file->Settle();
}

}  // namespace nilara
