#include "render/ReplaceFileDevice.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdio>

#include "storage/ReplaceFile.h"

namespace nilara {

ReplaceFileDevice::ReplaceFileDevice(ReplaceFile& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplaceFileDevice::seek(qint64 pos) {
    if (error_ == 0 && fseeko(file_.File(), static_cast<off_t>(pos), SEEK_SET) != 0)
        error_ = errno ? errno : EIO;
    return error_ == 0 && QIODevice::seek(pos);
}

qint64 ReplaceFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 ReplaceFileDevice::writeData(const char* data, qint64 size) {
    if (error_ != 0) return -1;
    errno = 0;
    const size_t wanted = static_cast<size_t>(size);
    if (std::fwrite(data, 1, wanted, file_.File()) != wanted) {
        error_ = errno ? errno : EIO;
        return -1;
    }
    return size;
}

}  // namespace nilara
