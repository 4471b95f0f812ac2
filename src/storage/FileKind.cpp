#include "storage/FileKind.h"

#include <sys/stat.h>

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

}  // namespace nilara
