// Errors carry their kind, so an edge can tell a broken file from a full disk:
// the parse error knows its file and line.
#include <gtest/gtest.h>

#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

using namespace testing_support;

TEST(ErrorKind, ParseFormatAndIoErrorsAreTold) {
    ScratchDir dir;
    AppObjects app;
    const std::string broken = dir.File("rusak.nlr");
    WriteFile(broken, "<?xml version=\"1.0\"?>\n<NILARA>\n<Data_Mentah></Kuncx>\n");
    try {
        app.Engine.Load(broken);
        FAIL() << "loaded";
    } catch (const ParseError& e) {
        EXPECT_EQ(e.File, broken);
        EXPECT_EQ(e.Line, 3);
    }

    WriteFile(dir.File("nilai.nlr"), Replace(ValidProject(), "<JumSubyek>2<", "<JumSubyek>abc<"));
    EXPECT_THROW(app.Engine.Load(dir.File("nilai.nlr")), FileFormatError);

    EXPECT_THROW(app.Engine.Save(dir.File("tidak-ada/p.nlr")), IoError);
}

}  // namespace
}  // namespace nilara
