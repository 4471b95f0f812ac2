#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/FormMap.h"

namespace nilara {
namespace {

// Rows from "paket,nomor,induk,opsi" lines, numbered from line 2 (after the
// header).
std::vector<FormMapRow> Rows(const std::vector<std::vector<std::string>>& lines) {
    std::vector<FormMapRow> rows;
    long long line = 2;
    for (const auto& l : lines)
        rows.push_back({line++, l.at(0), l.at(1), l.at(2), l.size() > 3 ? l[3] : ""});
    return rows;
}

std::vector<std::string> ProblemsOf(const std::vector<FormMapRow>& rows) {
    try {
        FormMap::FromRows(rows);
    } catch (const FormMapError& e) {
        EXPECT_EQ(std::string(e.what()), [&] {
            std::string joined;
            for (const std::string& p : e.Problems) joined += (joined.empty() ? "" : "\n") + p;
            return joined;
        }());
        return e.Problems;
    }
    return {};
}

// Two pakets of three items: B holds master item 3 at position 1 with its
// options shuffled, item 1 at 2, item 2 at 3 with other options.
const std::vector<std::vector<std::string>> kGood = {{"A", "1", "1"},     {"A", "2", "2"},
                                                     {"A", "3", "3", ""}, {"B", "1", "3", "CADB"},
                                                     {"B", "2", "1"},     {"B", "3", "2", "badc"}};

TEST(FormMapTest, AGoodMapHasEveryPaketInItsOrder) {
    const FormMap map = FormMap::FromRows(Rows(kGood));
    EXPECT_EQ(map.Items(), 3);
    ASSERT_EQ(map.Forms().size(), 2u);
    EXPECT_EQ(map.Forms()[1].Paket, "B");
    EXPECT_EQ(map.Forms()[1].Slots[0], (FormSlot{3, "cadb"}));
    EXPECT_EQ(map.Forms()[1].Slots[1], (FormSlot{1, ""}));
    EXPECT_EQ(map.Find(" b "), 1);
    EXPECT_EQ(map.Find("A"), 0);
    EXPECT_EQ(map.Find("C"), -1);
}

struct Broken {
    const char* Case;
    std::vector<std::vector<std::string>> Lines;
    std::vector<std::string> Problems;
};

class BrokenMapTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenMapTest, EveryProblemIsNamed) {
    EXPECT_EQ(ProblemsOf(Rows(GetParam().Lines)), GetParam().Problems);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, BrokenMapTest,
    ::testing::Values(
        Broken{"PositionTwice",
               {{"A", "1", "1"}, {"A", "2", "2"}, {"B", "1", "2"}, {"B", "1", "1"}},
               {"Paket B: nomor 1 dipakai dua kali (butir induk 2 dan 1)",
                "Paket B: butir induk 1 tidak ditempatkan pada nomor mana pun",
                "Paket B: nomor 2 tidak diisi"}},
        Broken{"ItemTwice",
               {{"A", "1", "1"}, {"A", "2", "2"}, {"B", "1", "2"}, {"B", "2", "2"}},
               {"Paket B: butir induk 2 ditempatkan dua kali (nomor 1 dan 2)",
                "Paket B: butir induk 1 tidak ditempatkan pada nomor mana pun",
                "Paket B: nomor 2 tidak diisi"}},
        Broken{
            "ItemMissingOnAPaket",
            {{"A", "1", "1"}, {"A", "2", "2"}, {"A", "3", "3"}, {"B", "1", "3"}, {"B", "2", "1"}},
            {"Paket B: butir induk 2 tidak ditempatkan pada nomor mana pun",
             "Paket B: nomor 3 tidak diisi"}},
        Broken{"PositionBeyondTheItems",
               {{"A", "1", "1"}, {"A", "2", "2"}, {"B", "1", "1"}, {"B", "3", "2"}},
               {"Paket B: nomor 3 (butir induk 2) melebihi jumlah butir induk (2)",
                "Paket B: nomor 2 tidak diisi"}},
        Broken{"OptionsNotAPermutation",
               {{"A", "1", "1", "ABCA"}, {"A", "2", "2", "ABE"}, {"A", "3", "3", "ABCDEA"}},
               {"Paket A nomor 1 (butir induk 1): opsi \"ABCA\" bukan permutasi huruf pilihan "
                "A sampai D",
                "Paket A nomor 2 (butir induk 2): opsi \"ABE\" bukan permutasi huruf pilihan "
                "A sampai C",
                "Paket A nomor 3 (butir induk 3): opsi \"ABCDEA\" bukan permutasi huruf pilihan "
                "A sampai E"}},
        Broken{
            "CellsThatAreNotNumbers",
            {{"", "1", "1"}, {"A", "x", "1"}, {"A", "0", "1"}, {"A", "1", "1001"}, {"A", "1", "1"}},
            {"Peta paket baris 2: kode paket kosong",
             "Peta paket baris 3: paket A, nomor \"x\" bukan bilangan bulat dari 1 sampai 1000",
             "Peta paket baris 4: paket A, nomor \"0\" bukan bilangan bulat dari 1 sampai 1000",
             "Peta paket baris 5: paket A nomor 1, butir induk \"1001\" bukan bilangan bulat "
             "dari 1 sampai 1000"}},
        Broken{"NoRows", {}, {"Peta paket tidak memuat satu baris pun"}}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST(FormMapTest, ManyProblemsAreCountedAfterTheFirstThirty) {
    std::vector<std::vector<std::string>> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back({"", "1", "1"});
    const std::vector<std::string> problems = ProblemsOf(Rows(lines));
    ASSERT_EQ(problems.size(), 31u);
    EXPECT_EQ(problems[29], "Peta paket baris 31: kode paket kosong");
    EXPECT_EQ(problems[30], "... dan 10 masalah lain");
}

TEST(FormMapTest, AnswersComeBackInMasterOrderAndLetters) {
    const FormMap map = FormMap::FromRows(Rows(kGood));
    struct Case {
        int Form;
        std::string Own, Master;
    } cases[] = {
        {0, "abc", "abc"},
        // B1 'a' is master C of item 3; B2 is item 1 as it is; B3 'c' is D of item 2.
        {1, "abc", "bdc"},
        {1, "A*#", "*#C"},
        // E is beyond B1's opsi and stays; a short row reads as empty.
        {1, "eD", "D#e"},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.ToMaster(c.Form, c.Own), c.Master) << c.Own;
    }
    EXPECT_EQ(map.ToPaket(1, "bdc"), "abc");
    EXPECT_THROW(map.ToMaster(1, "abcd"), InputError);
}

TEST(FormMapTest, ToPaketUndoesToMasterForRandomMaps) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 20; ++round) {
        const int items = 1 + static_cast<int>(random() % 12);
        std::vector<std::vector<std::string>> lines;
        std::vector<int> order(static_cast<size_t>(items));
        for (const char* paket : {"A", "B", "C"}) {
            for (int i = 0; i < items; ++i) order[static_cast<size_t>(i)] = i + 1;
            std::shuffle(order.begin(), order.end(), random);
            for (int p = 1; p <= items; ++p) {
                std::string opsi = "ABCDE";
                opsi.resize(2 + random() % 4);
                std::shuffle(opsi.begin(), opsi.end(), random);
                lines.push_back({paket, std::to_string(p),
                                 std::to_string(order[static_cast<size_t>(p - 1)]), opsi});
            }
        }
        const FormMap map = FormMap::FromRows(Rows(lines));
        std::string own;
        for (int i = 0; i < items; ++i) own += "abcdeABCDE*#"[random() % 12];
        for (int form = 0; form < 3; ++form) {
            const std::string master = map.ToMaster(form, own);
            EXPECT_EQ(map.ToPaket(form, master), own) << own;
            EXPECT_EQ(std::ranges::count(master, '*'), std::ranges::count(own, '*'));
        }
    }
}

}  // namespace
}  // namespace nilara
