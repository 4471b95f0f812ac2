// The two KD windows: the KD table with a daya serap below the KKM marked,
// and the subjects' ketuntasan with its cells below the KKM coloured, in the
// order the user picks, printed as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "views/NamedGrids.h"
#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

// Key "abc"; KD 3.1 = items 1 and 2, KD 3.2 = item 3, KKM 60. By hand:
//   Wati  111: 3.1 100 %, 3.2 100 %, nilai 100    tuntas, no KD below
//   budi  110: 3.1 100 %, 3.2   0 %, nilai 66.67  tuntas, 3.2 below
//   Citra 000: 3.1   0 %, 3.2   0 %, nilai 0      belum,  both below
//   Ani   101: 3.1  50 %, 3.2 100 %, nilai 66.67  tuntas, 3.1 below
// Daya serap: 3.1 (100 + 100 + 0 + 50) / 4 = 62.5, 3.2 50 (below the KKM).
void SetKdWorld(ViewWorld& world) {
    world.SetRaw(
        "abc", 4,
        std::vector<Subject>{{"Wati", "abc"}, {"budi", "aba"}, {"Citra", "dda"}, {"Ani", "adc"}});
    world.app.PetaKd.Baris = {
        {1, "3.1", "Bilangan"}, {2, "3.1", "Bilangan"}, {3, "3.2", "Aljabar"}};
    world.app.PetaKd.Kkm = 60;
}

int ColumnOf(const TextGrid& grid, const std::string& caption) {
    for (int c = 0; c < grid.ColCount(); ++c)
        if (grid.Cell(c, 0) == caption) return c;
    ADD_FAILURE() << "no column " << caption;
    return 0;
}

std::vector<std::string> NamesShown(const TextGrid& grid) {
    std::vector<std::string> names;
    for (int r = 1; r < grid.RowCount(); ++r) names.emplace_back(grid.Cell(1, r));
    return names;
}

TEST(AnalisisKd, ShowsEachKdAndMarksADayaSerapBelowTheKkm) {
    ViewWorld world;
    SetKdWorld(world);
    TFAnalisisKd& view = world.windows.AnalisisKd;
    view.UpdateView();
    const TextGrid& grid = view.SG;
    ASSERT_EQ(grid.RowCount(), 3);
    const int serap = ColumnOf(grid, "Daya serap (%)");
    EXPECT_EQ(grid.Cell(0, 1), "3.1");
    EXPECT_EQ(grid.Cell(serap, 1), "62.50");
    EXPECT_EQ(grid.Cell(serap, 2), "50.00");
    EXPECT_EQ(view.LKkm, "60");
    EXPECT_EQ(view.LTanpaKd, "-");
    EXPECT_EQ(view.Style(grid, serap, 1).background, colors::kWhite);
    EXPECT_EQ(view.Style(grid, serap, 2).background, colors::kRed);
}

struct OrderCase {
    KetuntasanOrder order;
    std::vector<std::string> names;
};

TEST(KetuntasanSiswa, SortsByTheChosenOrderAndColoursEveryCellBelowTheKkm) {
    ViewWorld world;
    SetKdWorld(world);
    TFKetuntasanSiswa& view = world.windows.KetuntasanSiswa;
    view.UpdateView();
    const TextGrid& grid = view.SG;
    ASSERT_EQ(view.SortChoices().size(), 4u);
    const int nilai = ColumnOf(grid, "Nilai"), tuntas = ColumnOf(grid, "Tuntas"),
              kd1 = ColumnOf(grid, "3.1 (%)"), kd2 = ColumnOf(grid, "3.2 (%)");

    const OrderCase cases[] = {
        {KetuntasanOrder::Nama, {"Ani", "budi", "Citra", "Wati"}},
        {KetuntasanOrder::Nilai, {"Wati", "budi", "Ani", "Citra"}},
        {KetuntasanOrder::BelumTuntas, {"Citra", "budi", "Ani", "Wati"}},
        {KetuntasanOrder::Data, {"Wati", "budi", "Citra", "Ani"}},
    };
    // Each subject's expected cells below the KKM: nilai/tuntas, 3.1, 3.2.
    const auto below = [](const std::string& name) -> std::vector<bool> {
        if (name == "Citra") return {true, true, true};
        if (name == "budi") return {false, false, true};
        if (name == "Ani") return {false, true, false};
        return {false, false, false};
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        view.SortChosen(static_cast<int>(c.order));
        EXPECT_EQ(view.SortChoice(), static_cast<int>(c.order));
        EXPECT_EQ(NamesShown(grid), c.names);
        for (int r = 1; r <= 4; ++r) {
            const std::string name(grid.Cell(1, r));
            const std::vector<bool> expected = below(name);
            const auto red = [&](int col) {
                return view.Style(grid, col, r).background == colors::kRed;
            };
            EXPECT_EQ(red(nilai), expected[0]) << name;
            EXPECT_EQ(red(tuntas), expected[0]) << name;
            EXPECT_EQ(red(kd1), expected[1]) << name;
            EXPECT_EQ(red(kd2), expected[2]) << name;
        }
    }
    EXPECT_EQ(RowOf(grid, 2)[static_cast<size_t>(nilai)], "66.67");
    EXPECT_EQ(view.LJumTuntas, "3");

    // The report and the exported table follow the order on screen.
    view.SortChosen(static_cast<int>(KetuntasanOrder::Nama));
    view.Cetak();
    const std::vector<std::string> lines = world.Preview();
    const auto at = [&](const std::string& name) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        });
    };
    EXPECT_NE(std::find(lines.begin(), lines.end(), "KETUNTASAN SISWA"), lines.end());
    EXPECT_LT(at("Ani"), at("budi"));
    EXPECT_LT(at("budi"), at("Wati"));
    const ResultTable* table = view.TableOf(grid);
    ASSERT_NE(table, nullptr);
    std::vector<CellValue> buffer;
    EXPECT_EQ(std::get<std::string>(table->Row(0, buffer)[1]), "Ani");

    // The other KD window computing anew leaves this grid, its colours and
    // its table as they are shown.
    world.app.PetaKd.Kkm = 0;
    world.windows.AnalisisKd.UpdateView();
    EXPECT_EQ(view.Style(grid, kd1, 1).background, colors::kRed);
    EXPECT_EQ(std::get<std::string>(view.TableOf(grid)->Row(3, buffer)[1]), "Wati");
}

std::vector<std::string> TableNames(ResultWindows& windows) {
    std::vector<std::string> names;
    for (const NamedGrid& table : NamedGrids(windows)) names.push_back(table.name);
    return names;
}

TEST(KdTables, JoinTheExportsOnlyWithAKisiKisi) {
    ViewWorld world;
    SetTenSubjects(world);
    const std::vector<std::string> without = TableNames(world.windows);
    EXPECT_EQ(std::count(without.begin(), without.end(), "ketuntasan-siswa"), 0);

    SetKdWorld(world);
    std::vector<std::string> with = TableNames(world.windows);
    ASSERT_EQ(with.size(), without.size() + 2);
    EXPECT_EQ(std::vector<std::string>(with.end() - 2, with.end()),
              (std::vector<std::string>{"analisis-kd", "ketuntasan-siswa"}));

    // The subjects' table alone as CSV, brought up to date as its window is.
    const std::string path = ::testing::TempDir() + "nilara-ketuntasan.csv";
    const NamedGrid table = NamedGrids(world.windows).back();
    SaveTables(world.windows, {table}, nullptr, true, '.', path);
    std::ifstream in(path);
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    std::remove(path.c_str());
    EXPECT_EQ(header.substr(0, header.find(",3.1")), "\xEF\xBB\xBFNo.,Nama,Nilai,Tuntas");
    EXPECT_EQ(first.substr(0, 9), "1,Wati,10") << first;
}

}  // namespace
}  // namespace nilara::viewtest
