// What a path names, for the checks before a project is read or written:
// anything but a regular file (a device, a FIFO, a socket) is refused at once,
// before opening it could block or replace it; and an output that is the very
// file a command reads is refused before it could replace it.
#pragma once

#include <sys/types.h>

#include <string>

namespace nilara {

// Throws NilaraError naming what `path` is when `mode` is neither a regular
// file nor a folder (folders keep the system's own "Is a directory").
void RefuseSpecialFile(const std::string& path, mode_t mode);

// The file a chain of symbolic links ends in (it need not exist yet); throws
// IoError with `message` (a format of the path and the reason) when the
// chain cannot be read or loops.
std::string FollowLinks(const std::string& target, const char* message);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

// Whether `a` and `b`, followed through their links, are one file: the same
// device and inode, or, where neither exists yet, the same name in the same
// folder.
bool SameFile(const std::string& a, const std::string& b);

// Throws IoError when writing `output` would replace `input` (SameFile), an
// input that exists.
void RefuseSameFile(const std::string& input, const std::string& output);

}  // namespace nilara
