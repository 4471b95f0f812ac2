// The map of several pakets typed in the import wizard's table: its rows are
// checked as the map file holding them would be (the same messages, the same
// map), the file it saves is read back by the import's map reader, and the
// wizard's logic takes the typed map as it takes a chosen file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataMentah.h"
#include "core/Global.h"
#include "import/FormMapReader.h"
#include "views/FormImporData.h"
#include "views/FormPetaPaket.h"
#include "views/ScriptedPrompts.h"

namespace nilara::maintest {
namespace {

using Row = TFPetaPaket::Row;

// The problems of a check, none when the map passed.
template <class Check>
std::vector<std::string> ProblemsOf(Check check) {
    try {
        check();
    } catch (const FormMapError& e) {
        return e.Problems;
    }
    return {};
}

struct GridCase {
    const char* what;
    std::vector<Row> rows;
    std::vector<std::string> problems;  // as the file reader names them
};

TEST(PetaPaket, TypedRowsAreCheckedAsTheirSavedFileIs) {
    const std::vector<Row> good = {
        {"A", "1", "1", ""}, {"A", "2", "2", ""}, {"B", "1", "2", "BA"}, {"B", "2", "1", ""}};
    const GridCase cases[] = {
        {"good", good, {}},
        {"position twice",
         {{"A", "1", "1", ""}, {"A", "2", "2", ""}, {"B", "1", "2", ""}, {"B", "1", "1", ""}},
         {"Paket B: nomor 1 dipakai dua kali (butir induk 2 dan 1)",
          "Paket B: butir induk 1 tidak ditempatkan pada nomor mana pun",
          "Paket B: nomor 2 tidak diisi"}},
        {"item missing on a paket",
         {{"A", "1", "1", ""}, {"A", "2", "2", ""}, {"B", "1", "1", ""}},
         {"Paket B: butir induk 2 tidak ditempatkan pada nomor mana pun",
          "Paket B: nomor 2 tidak diisi"}},
        {"opsi not a permutation",
         {{"A", "1", "1", "ABCD"}, {"A", "2", "2", "ABCA"}},
         {"Paket A nomor 2 (butir induk 2): opsi \"ABCA\" bukan permutasi huruf pilihan A "
          "sampai D"}},
        // An empty row is passed over as a file's, and still counted.
        {"rows named as in the file",
         {{"A", "1", "1", ""}, {}, {"", "2", "2", ""}, {"A", "dua", "2", ""}},
         {"Peta paket baris 4: kode paket kosong",
          "Peta paket baris 5: paket A, nomor \"dua\" bukan bilangan bulat dari 1 sampai 1000"}},
    };
    ScratchFolder dir;
    for (const GridCase& c : cases) {
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(std::string(c.what) + " " + separator);
            TFPetaPaket grid;
            grid.Rows = c.rows;
            EXPECT_EQ(ProblemsOf([&] { grid.Periksa(); }), c.problems);
            const std::string file = dir.File("peta.csv");
            grid.SimpanCsv(file, separator);
            EXPECT_EQ(ProblemsOf([&] { ReadFormMap(file); }), c.problems);
            if (c.problems.empty()) {
                EXPECT_EQ(grid.Periksa(), ReadFormMap(file));
            }
        }
    }
    // The saved file starts with the header the reader takes.
    TFPetaPaket grid;
    grid.Rows = good;
    grid.SimpanCsv(dir.File("peta.csv"), '.');
    const std::string start = "\xEF\xBB\xBFpaket,nomor,induk,opsi\r\nA,1,1,\r\nA,2,2,\r\n";
    EXPECT_EQ(ReadText(dir.File("peta.csv")).substr(0, start.size()), start);
}

TEST(PetaPaket, RowsAreFilledAddedAndTakenOut) {
    TFPetaPaket grid;
    grid.IsiDari({"A", "B"}, 3);
    EXPECT_EQ(grid.Rows, (std::vector<Row>{{"A", "1", "1", ""},
                                           {"A", "2", "2", ""},
                                           {"A", "3", "3", ""},
                                           {"B", "1", "1", ""},
                                           {"B", "2", "2", ""},
                                           {"B", "3", "3", ""}}));
    const FormMap map = grid.Periksa();
    EXPECT_EQ(map.Items(), 3);
    EXPECT_EQ(map.ToMaster(1, "abc"), "abc");

    grid.TambahBaris(1);
    grid.TambahBaris(99);
    grid.HapusBaris(4);
    grid.HapusBaris(99);
    EXPECT_EQ(grid.Rows, (std::vector<Row>{{"A", "1", "1", ""},
                                           {},
                                           {"A", "2", "2", ""},
                                           {"A", "3", "3", ""},
                                           {"B", "2", "2", ""},
                                           {"B", "3", "3", ""},
                                           {}}));
}

// The wizard's logic on the three-paket fixture: the codes and item count the
// table starts from, then the typed map refused and taken as the file's.
TEST(PetaPaket, TheWizardTakesATypedMapAsAChosenFile) {
    TGlobal global;
    TFImporData wizard{global};
    int items = -1;
    EXPECT_TRUE(wizard.DataPakets(items).empty());
    ASSERT_TRUE(wizard.Open(NILARA_TEST_DATA "/import/paket-tiga.csv"));
    EXPECT_EQ(wizard.DataPakets(items), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(items, 4);

    const std::string mapFile = NILARA_TEST_DATA "/import/paket-tiga-peta.csv";
    ASSERT_TRUE(wizard.SetMapFile(mapFile));
    ASSERT_TRUE(wizard.Ready());
    const std::string fromFile(wizard.Imported().List().Answers()[4]);
    const std::vector<uint16_t> paketsFromFile = wizard.ImportedPakets();

    // Filled from the data: a map that passes its check, but the pakets' keys
    // then disagree (the import's own error, not the map's).
    wizard.TypedMap.IsiDari(wizard.DataPakets(items), items);
    EXPECT_TRUE(wizard.SetTypedMap());
    EXPECT_EQ(wizard.MapPath, "");
    EXPECT_FALSE(wizard.Ready());
    EXPECT_FALSE(wizard.Error.empty());
    // Paket B's first row typed wrong: refused with the check's messages.
    wizard.TypedMap.Rows[4] = {"B", "1", "3", ""};
    EXPECT_FALSE(wizard.SetTypedMap());
    EXPECT_EQ(
        wizard.MapProblems,
        (std::vector<std::string>{"Paket B: butir induk 3 ditempatkan dua kali (nomor 1 dan 3)",
                                  "Paket B: butir induk 1 tidak ditempatkan pada nomor mana pun",
                                  "Paket B: nomor 3 tidak diisi"}));
    EXPECT_FALSE(wizard.Ready());

    // The file's rows typed: the same answers and pakets as from the file.
    wizard.TypedMap.Rows = {{"A", "1", "1", ""}, {"A", "2", "2", ""}, {"A", "3", "3", ""},
                            {"A", "4", "4", ""}, {"B", "1", "3", ""}, {"B", "2", "1", "BADC"},
                            {"B", "3", "4", ""}, {"B", "4", "2", ""}, {"C", "1", "2", ""},
                            {"C", "2", "4", ""}, {"C", "3", "1", ""}, {"C", "4", "3", "DCBA"}};
    EXPECT_TRUE(wizard.SetTypedMap());
    ASSERT_TRUE(wizard.Ready()) << wizard.Error;
    EXPECT_EQ(wizard.Imported().List().Answers()[4], fromFile);
    EXPECT_EQ(wizard.ImportedPakets(), paketsFromFile);
}

}  // namespace
}  // namespace nilara::maintest
