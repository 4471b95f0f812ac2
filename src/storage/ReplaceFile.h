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
//
// Every file the program writes whole goes through here: projects, CSV, XLSX,
// PNG, SVG, PDF, the statistics and the import's mapping.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "storage/StorageMessages.h"

namespace nilara {

// The formats of the errors that carry a reason (strerror), each taking the
// target as given and the reason: one for a target that cannot be made or
// replaced, one for a write that failed. The refusals of a special or
// hard-linked file keep their own sentences.
struct ReplaceMessages {
    const char* create = msg::kCannotCreateFile;
    const char* write = msg::kCannotWriteFile;
};

class ReplaceFile {
  public:
    // Throws NilaraError with the program's messages, naming `target` as given.
    explicit ReplaceFile(const std::string& target, ReplaceMessages messages = {});
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    std::FILE* File() const { return file_; }

    // A name under which another library may open the new file to write it
    // (one that takes a file name, not a stream); nothing written there
    // outlives a kill, and it is put in place by Commit as if written to File().
    std::string StagedPath() const;

    // Puts the written file in place of the target; throws NilaraError (and
    // leaves the target as it was) when that fails. `error` is the errno of
    // a failed write (0 when every write succeeded).
    void Commit(int error = 0);

    // Puts several written files in place together (each with the errno of
    // its writes): every one is completed and synced before the first is
    // renamed, and when one cannot be put in place, those already in place
    // get their old contents back (or are removed when they were new).
    static void CommitAll(const std::vector<std::pair<ReplaceFile*, int>>& files);

  private:
    [[noreturn]] void FailCreate(int error) const;
    [[noreturn]] void FailWrite(int error) const;
    std::string LinkUnderShortName();
    // Commit's steps: the file complete, synced and named; in place (keeping
    // the old version under the short name when `keepOld`); the old version
    // dropped; or the old version back.
    void Complete(int error);
    void Place(bool keepOld);
    void Settle();
    void Undo();
    void SyncFolder() const;

    std::string target_;  // as given, for messages
    ReplaceMessages messages_;
    std::string path_;  // the file that gets replaced
    std::string folder_;
    std::string named_;  // the temporary's name, once it has one
    std::string old_;    // the replaced version, while it may still be wanted back
    std::FILE* file_ = nullptr;
    bool exists_ = false;
    bool anonymous_ = false;
    bool placed_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    mode_t mode_ = 0;
};

}  // namespace nilara
