#include "storage/FileKind.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "storage/StorageMessages.h"

namespace nilara {

void RefuseSpecialFile(const std::string& path, mode_t mode) {
    const char* kind = nullptr;
    if (S_ISCHR(mode))
        kind = msg::kKindCharDevice;
    else if (S_ISBLK(mode))
        kind = msg::kKindBlockDevice;
    else if (S_ISFIFO(mode))
        kind = msg::kKindFifo;
    else if (S_ISSOCK(mode))
        kind = msg::kKindSocket;
    else if (!S_ISREG(mode) && !S_ISDIR(mode))
        kind = msg::kKindOther;
    if (kind) throw IoError(FormatMessage(msg::kNotRegularFile, {path, kind}));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FollowLinks(const std::string& target, const char* message) {
    const auto fail = [&](int error) {
        return IoError(FormatMessage(message, {target, std::strerror(error)}));
    };
    std::string path = target;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (hops == 40) throw fail(ELOOP);
        std::string link(static_cast<size_t>(info.st_size) + 1, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) throw fail(errno);
        link.resize(static_cast<size_t>(length));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    const bool hasFirst = stat(a.c_str(), &first) == 0, hasSecond = stat(b.c_str(), &second) == 0;
    if (hasFirst || hasSecond)
        return hasFirst && hasSecond && first.st_dev == second.st_dev &&
               first.st_ino == second.st_ino;
    // Two names of one file still to be made: the same name in one folder.
    std::string endA, endB;
    try {
        endA = FollowLinks(a, msg::kCannotCreateFile);
        endB = FollowLinks(b, msg::kCannotCreateFile);
    } catch (const IoError&) {
        return false;  // a link that cannot be followed names no file to be made
    }
    const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    return name(endA) == name(endB) && stat(FolderOf(endA).c_str(), &first) == 0 &&
           stat(FolderOf(endB).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void RefuseSameFile(const std::string& input, const std::string& output) {
    // An input that is not there fails where it is read, with its own message.
    struct stat info {};
    if (stat(input.c_str(), &info) == 0 && SameFile(input, output))
        throw IoError(FormatMessage(msg::kSameAsInput, {output, input}));
}

}  // namespace nilara
