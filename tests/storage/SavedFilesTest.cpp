// Every project file kept with the tests that loads must save into a file
// that loads again and saves to the same bytes, and the saved file must be
// XML 1.0 as a standard parser (xmllint) reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::ScratchDir;

std::vector<fs::path> ProjectFiles() {
    std::vector<fs::path> files;
    for (const char* root : {NILARA_TEST_DATA, NILARA_TEST_DATA "/../../examples"})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".nlr")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool HaveXmllint() {
    return std::system("xmllint --version > /dev/null 2>&1") == 0;
}

TEST(SavedFiles, LoadAgainSaveToTheSameBytesAndAreXml10) {
    const bool xmllint = HaveXmllint();
    ScratchDir dir;
    int loaded = 0;
    for (const fs::path& file : ProjectFiles()) {
        SCOPED_TRACE(file.string());
        AppObjects app;
        try {
            app.Engine.Load(file.string());
        } catch (const NilaraError&) {
            continue;  // the files made to fail
        }
        ++loaded;
        app.Engine.Save(dir.File("a.nlr"));
        AppObjects again;
        ASSERT_NO_THROW(again.Engine.Load(dir.File("a.nlr")));
        again.Engine.Save(dir.File("b.nlr"));
        EXPECT_EQ(ReadFile(dir.File("a.nlr")), ReadFile(dir.File("b.nlr")));
        if (xmllint) {
            const std::string command = "xmllint --noout '" + dir.File("a.nlr") + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
    }
    EXPECT_GE(loaded, 5);
    if (!xmllint) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
}

// Names that once made files a standard parser rejects.
TEST(SavedFiles, HostileNamesStillSaveAsXml10) {
    if (!HaveXmllint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    ScratchDir dir;
    AppObjects app;
    testing_support::LoadText(
        app, dir,
        testing_support::Replace(testing_support::ValidProject(), "<Nama>Ani<",
                                 "<Nama>&#1;A&#x1F;n\xef\xbf\xbei&#13;<"));
    // Text put in by code, not by a load, is still written as XML 1.0.
    app.Mentah.Kunci =
        "a\x02"
        "b\xff";
    app.Engine.Save(dir.File("a.nlr"));
    const std::string saved = ReadFile(dir.File("a.nlr"));
    EXPECT_NE(saved.find("<Kunci>ab</Kunci>"), std::string::npos);
    EXPECT_NE(saved.find("<Nama>Ani </Nama>"), std::string::npos);
    const std::string command = "xmllint --noout '" + dir.File("a.nlr") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace nilara
