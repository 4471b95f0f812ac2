// A ZIP archive (the container of XLSX and ODS) opened for reading through
// libzip. Sizes are taken from the archive's directory and checked before a
// part is unpacked; while unpacking, a part that grows past what the
// directory claimed is refused too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Progress.h"

struct zip;

namespace nilara {

struct ZipLimits {
    // A part read whole into memory (workbook, relationships, shared strings).
    uint64_t MaxWholePart = 256ull << 20;
    // A part read piece by piece (a worksheet, ODS content).
    uint64_t MaxStreamedPart = 4ull << 30;
    // Every part of the archive together.
    uint64_t MaxTotal = 8ull << 30;
};

class ZipArchive {
  public:
    // Throws ImportError when the archive cannot be read or its parts add up
    // to more than the limit.
    ZipArchive(const std::string& path, ZipLimits limits = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Has(const std::string& name) const;
    // The whole part; throws ImportError when missing, too large or corrupt.
    std::string Read(const std::string& name) const;
    // Hands the part to `chunk` piece by piece, telling `progress` (see
    // TellProgress) how much of it was unpacked and stopping between two
    // pieces when asked (Cancelled).
    void Stream(const std::string& name, const std::function<void(std::string_view)>& chunk) const;
    void TellProgress(Progress& progress) { progress_ = &progress; }

  private:
    void Unpack(const std::string& name, uint64_t limit,
                const std::function<void(std::string_view)>& chunk, bool tell = false) const;

    std::string path_;
    ZipLimits limits_;
    struct zip* zip_ = nullptr;
    Progress* progress_ = &NoProgress();
};

}  // namespace nilara
