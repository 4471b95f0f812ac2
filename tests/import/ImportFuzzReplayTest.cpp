// Replays the import fixtures and whatever the import fuzz targets once
// broke (tests/data/import-fuzz/<target>/) through the targets' steps: each
// must finish or fail with a NilaraError (under the sanitizers, with no
// memory or undefined-behaviour error either).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ImportFuzzSteps.h"
#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ImportFuzzReplay, FixturesAndFindingsFinishOrFailWithAMessage) {
    const std::string data = NILARA_TEST_DATA;
    size_t replayed = 0;
    for (const auto& [target, step] :
         {std::pair{std::string("delimited"), &fuzz::ReadDelimitedBytes},
          std::pair{std::string("layout"), &fuzz::FindLayoutOfBytes}}) {
        auto files = FilesIn(data + "/import-fuzz/" + target);
        for (const auto& fixture : FilesIn(data + "/import")) files.push_back(fixture);
        for (const auto& file : files) {
            SCOPED_TRACE(target + ": " + file.filename().string());
            EXPECT_NO_THROW(step(testing_support::ReadFile(file.string())));
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 20u);
}

}  // namespace
}  // namespace nilara
