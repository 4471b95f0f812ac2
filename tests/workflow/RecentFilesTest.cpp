// The recent files list: newest first, each file once, at most five, the
// last folder following the newest; a list read back from the settings is
// cleaned the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "workflow/RecentFiles.h"

namespace nilara {
namespace {

using Files = std::vector<std::string>;

struct AddCase {
    const char* name;
    Files added;  // oldest first
    Files expected;
    std::string folder;
};

class RecentFilesAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(RecentFilesAdd, KeepsTheNewestOnceEach) {
    RecentFiles recent;
    for (const auto& path : GetParam().added) recent.Add(path);
    EXPECT_EQ(recent.Files, GetParam().expected);
    EXPECT_EQ(recent.LastFolder, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentFilesAdd,
                         ::testing::Values(AddCase{"one", {"/a/x.nlr"}, {"/a/x.nlr"}, "/a"},
                                           AddCase{"again_goes_to_the_top",
                                                   {"/a/x.nlr", "/b/y.nlr", "/a/x.nlr"},
                                                   {"/a/x.nlr", "/b/y.nlr"},
                                                   "/a"},
                                           AddCase{"the_oldest_drop_off",
                                                   {"/1.nlr", "/d/2.nlr", "/d/3.nlr", "/d/4.nlr",
                                                    "/d/5.nlr", "/d/6.nlr"},
                                                   {"/d/6.nlr", "/d/5.nlr", "/d/4.nlr", "/d/3.nlr",
                                                    "/d/2.nlr"},
                                                   "/d"},
                                           AddCase{"spelled_differently_is_the_same_file",
                                                   {"/a/./x.nlr", "/a/b/../x.nlr"},
                                                   {"/a/x.nlr"},
                                                   "/a"},
                                           AddCase{"spaces_and_letters_kept",
                                                   {"/guru/Ujian Akhir/kelas Ⅹ é.nlr"},
                                                   {"/guru/Ujian Akhir/kelas Ⅹ é.nlr"},
                                                   "/guru/Ujian Akhir"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecentFiles, ARelativeNameIsKeptFromTheCurrentFolder) {
    RecentFiles recent;
    recent.Add("kelas.nlr");
    const std::string folder = std::filesystem::current_path().lexically_normal().string();
    EXPECT_EQ(recent.Files, Files{(std::filesystem::path(folder) / "kelas.nlr").string()});
    EXPECT_EQ(recent.LastFolder, folder);
}

TEST(RecentFiles, AListFromTheSettingsIsCleaned) {
    const RecentFiles recent = RecentFiles::From(
        {"/a.nlr", "", "/b.nlr", "/a.nlr", "/c.nlr", "/d.nlr", "/e.nlr", "/f.nlr"}, "/guru");
    EXPECT_EQ(recent.Files, (Files{"/a.nlr", "/b.nlr", "/c.nlr", "/d.nlr", "/e.nlr"}));
    EXPECT_EQ(recent.LastFolder, "/guru");
}

}  // namespace
}  // namespace nilara
