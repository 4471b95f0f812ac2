// What a path names, for the checks before a project is read or written:
// anything but a regular file (a device, a FIFO, a socket) is refused at once,
// before opening it could block or replace it.
#pragma once

#include <sys/types.h>

#include <string>

namespace nilara {

// Throws NilaraError naming what `path` is when `mode` is neither a regular
// file nor a folder (folders keep the system's own "Is a directory").
void RefuseSpecialFile(const std::string& path, mode_t mode);

}  // namespace nilara
