// Whether two paths name one file, for the outputs that must not replace what
// a command reads: the same file through links and other spellings of its
// path, or one file still to be made under two spellings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/Errors.h"
#include "storage/FileKind.h"
#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteFile;

TEST(SameFile, ThroughLinksAndSpellingsNotOtherFiles) {
    ScratchDir dir;
    WriteFile(dir.File("p.nlr"), "a");
    WriteFile(dir.File("q.nlr"), "a");
    ASSERT_EQ(symlink("p.nlr", dir.File("link.xlsx").c_str()), 0);
    ASSERT_EQ(link(dir.File("p.nlr").c_str(), dir.File("hard.nlr").c_str()), 0);
    ASSERT_EQ(symlink("nowhere/x.csv", dir.File("dangling.csv").c_str()), 0);
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"p.nlr", "p.nlr", true},
        {"p.nlr", "link.xlsx", true},
        {"p.nlr", "hard.nlr", true},
        {"p.nlr", "./././p.nlr", true},
        {"p.nlr", "q.nlr", false},  // the same bytes, another file
        {"p.nlr", "baru.nlr", false},
        // Neither there yet: the same name in the same folder.
        {"baru.nlr", "./baru.nlr", true},
        {"baru.nlr", "baru.csv", false},
        {"dangling.csv", "nowhere/x.csv", false},  // a folder that is not there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameFile(dir.File(c.a), dir.File(c.b)), c.same) << c.a << " " << c.b;
        EXPECT_EQ(SameFile(dir.File(c.b), dir.File(c.a)), c.same) << c.b << " " << c.a;
    }
}

TEST(SameFile, AnOutputThatIsTheInputIsRefusedByName) {
    ScratchDir dir;
    WriteFile(dir.File("p.xlsx"), "a");
    ASSERT_EQ(symlink("p.xlsx", dir.File("l.xlsx").c_str()), 0);
    try {
        RefuseSameFile(dir.File("p.xlsx"), dir.File("l.xlsx"));
        ADD_FAILURE() << "not refused";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Berkas \"" + dir.File("l.xlsx") + "\" adalah berkas \"" + dir.File("p.xlsx") +
                      "\" yang sedang dibaca; menyimpan ke sana akan menimpanya. Simpan dengan "
                      "nama lain");
    }
    EXPECT_NO_THROW(RefuseSameFile(dir.File("p.xlsx"), dir.File("q.xlsx")));
    // An input that is not there fails where it is read, not here.
    EXPECT_NO_THROW(RefuseSameFile(dir.File("r.xlsx"), dir.File("r.xlsx")));
}

}  // namespace
}  // namespace nilara
