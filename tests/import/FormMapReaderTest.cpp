#include <gtest/gtest.h>

#include <string>

#include "core/Fixtures.h"
#include "import/FormMapReader.h"
#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteFile;

struct Written {
    const char* Case;
    std::string Bytes;
    std::string FirstOptionsOfB = "ba";
};

class FormMapFileTest : public ::testing::TestWithParam<Written> {};

// The same map of two pakets, however it is written.
TEST_P(FormMapFileTest, ReadsTheSameMap) {
    ScratchDir dir;
    const std::string path = dir.File("peta.csv");
    WriteFile(path, GetParam().Bytes);
    const FormMap map = ReadFormMap(path);
    ASSERT_EQ(map.Forms().size(), 2u);
    EXPECT_EQ(map.Items(), 2);
    EXPECT_EQ(map.Forms()[1].Paket, "\xC3\x89");  // É
    EXPECT_EQ(map.Forms()[1].Slots[0], (FormSlot{2, GetParam().FirstOptionsOfB}));
    EXPECT_EQ(map.Forms()[1].Slots[1], (FormSlot{1, ""}));
    EXPECT_EQ(map.ToMaster(1, "ab"), GetParam().FirstOptionsOfB.empty() ? "ba" : "bb");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FormMapFileTest,
    ::testing::Values(
        Written{"Utf8Comma",
                "\xEF\xBB\xBFpaket,nomor,induk,opsi\r\nA,1,1,\r\nA,2,2,AB\r\n\xC3\x89,1,2,BA\r\n"
                "\xC3\x89,2,1,\r\n"},
        Written{"Windows1252SemicolonEnglishReordered",
                "Item;Options;Form;Position\n"
                "1;;A;1\n2;;A;2\n\n2;BA;\xC9;1\n1;;\xC9;2\n"},
        Written{"NoOptionsColumnQuoted",
                "\"Paket\",\"Nomor\",\"Induk\"\nA,1,1\nA,2,2\n\xC3\x89,1,2\n\xC3\x89,2,1\n", ""}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST(FormMapFileTest, RefusesAMissingColumnAndNamesTheFileAndProblems) {
    ScratchDir dir;
    const std::string path = dir.File("peta.csv");
    WriteFile(path, "paket,nomor,opsi\nA,1,AB\n");
    EXPECT_EQ(test::ErrorOf([&] { ReadFormMap(path); }),
              "Peta paket \"" + path +
                  "\": kolom \"induk\" tidak ada di baris judul (paket,nomor,induk,opsi)");
    WriteFile(path, "paket;nomor;induk\nA;1;1\nA;1;2\n");
    EXPECT_EQ(test::ErrorOf([&] { ReadFormMap(path); }),
              "Paket A: nomor 1 dipakai dua kali (butir induk 1 dan 2)\n"
              "Paket A: butir induk 2 tidak ditempatkan pada nomor mana pun\n"
              "Paket A: nomor 2 tidak diisi");
}

}  // namespace
}  // namespace nilara
