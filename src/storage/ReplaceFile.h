// Writing a new version of a file so that no failure or kill can leave a
// half-written file or a stray temporary behind: the new text goes into an
// anonymous file in the target's folder, which gets a short name only once it
// is complete and synced, just before it is renamed over the target.
//
// The target is checked first: a symbolic link is followed (the file it names
// is replaced, in its own folder); anything but a regular file, a file the
// user may not write (or one without any write permission, even for root) and
// a file with several hard links (replacing it would split it from its other
// names) are refused. The new file keeps the old one's mode, owner and group
// where the system allows.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace nilara {

class ReplaceFile {
  public:
    // Throws NilaraError with the program's messages, naming `target` as given.
    explicit ReplaceFile(const std::string& target);
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    std::FILE* File() const { return file_; }

    // Puts the written file in place of the target; throws NilaraError (and
    // leaves the target as it was) when that fails. `error` is the errno of
    // a failed write (0 when every write succeeded).
    void Commit(int error = 0);

  private:
    [[noreturn]] void FailWrite(int error);
    std::string LinkUnderShortName();

    std::string target_;  // as given, for messages
    std::string path_;    // the file that gets replaced
    std::string folder_;
    std::string named_;  // the temporary's name, once it has one
    std::FILE* file_ = nullptr;
    bool exists_ = false;
    bool anonymous_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    mode_t mode_ = 0;
};

}  // namespace nilara
