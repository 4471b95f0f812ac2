// When the import wizard reads a file behind the progress dialog: text from
// LongWorkBytes on, a workbook (compressed, far slower to read per byte) from
// a sixteenth of that.
#include <gtest/gtest.h>

#include <string>

#include "core/Global.h"
#include "storage/StorageTestSupport.h"
#include "views/FormImporData.h"

namespace nilara {
namespace {

using namespace testing_support;

struct SizeCase {
    const char* name;
    std::string head;  // the file's first bytes; the rest is padding
    size_t bytes;
    bool longWork;
};

class ImportSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImportSizes, DecideTheProgressDialog) {
    ScratchDir dir;
    TGlobal global;
    TFImporData wizard(global);
    wizard.LongWorkBytes = 16000;
    const std::string path = dir.File("jawaban");
    std::string bytes = GetParam().head;
    bytes.resize(GetParam().bytes, 'A');
    WriteFile(path, bytes);
    EXPECT_EQ(wizard.LongToRead(path), GetParam().longWork);
}

INSTANTIATE_TEST_SUITE_P(Files, ImportSizes,
                         ::testing::Values(SizeCase{"TextBelow", "Nama,1\n", 15999, false},
                                           SizeCase{"TextAt", "Nama,1\n", 16000, true},
                                           SizeCase{"WorkbookBelow", "PK\x03\x04", 999, false},
                                           SizeCase{"WorkbookAt", "PK\x03\x04", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportSizes, AFileThatIsNotThereIsReadAtOnce) {
    ScratchDir dir;
    TGlobal global;
    TFImporData wizard(global);
    wizard.LongWorkBytes = 0;
    EXPECT_FALSE(wizard.LongToRead(dir.File("tidak-ada.csv")));
}

}  // namespace
}  // namespace nilara
