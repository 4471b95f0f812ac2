// "Analisis per Paket": a project given as several pakets shows each paket's
// figures and marks the item one paket answers otherwise; its report and
// window export hold both tables and the whole workbook gains them; a
// project without pakets is told so and its workbook has no paket sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FormStatistics.h"
#include "import/XlsxReader.h"
#include "import/ZipArchive.h"
#include "views/NamedGrids.h"
#include "views/ScriptedPrompts.h"
#include "views/ViewMessages.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"

namespace nilara::viewtest {
namespace {

using maintest::ScratchFolder;

struct PaketWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ResultWindows& results = windows.Results;
    ScratchFolder dir;

    PaketWorld() {
        app.Global.DecimalSeparator = ',';
        prompts.preview = &results.MemoCetak.MCetak;
    }

    // Two pakets of ten items, B in reverse order; 200 subjects alternately
    // on A and B, of every ability, nobody right on item 3 on paket B (a
    // broken print of it there).
    void TwoPaketsWithABrokenItem() {
        const std::string key = "abcdabcdab";
        std::vector<FormMapRow> map;
        for (int k = 1; k <= 10; ++k)
            map.push_back({0, "A", std::to_string(k), std::to_string(k), ""});
        for (int k = 1; k <= 10; ++k)
            map.push_back({0, "B", std::to_string(k), std::to_string(11 - k), ""});
        unsigned state = 11;
        auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
        TDataMentah& raw = app.Mentah;
        raw.Reset();
        raw.JumButir = 10;
        raw.JumPilihan = 4;
        raw.Kunci = key;
        for (int s = 0; s < 200; ++s) {
            const unsigned ability = next() % 100;
            std::string row;
            for (size_t k = 0; k < key.size(); ++k) {
                const bool right = next() % 100 < ability && !(s % 2 == 1 && k == 2);
                row += right ? key[k] : static_cast<char>(key[k] == 'a' ? 'b' : 'a');
            }
            raw.AddJawaban("S" + std::to_string(s + 1), row);
            app.PaketSoal.Subyek.push_back(static_cast<uint16_t>(s % 2));
        }
        raw.JumSubyek = raw.Count();
        raw.MarkChanged();
        app.PaketSoal.Peta = FormMap::FromRows(map);
    }
};

TEST(AnalisisPaket, EachPaketsFiguresAndTheDifferingItemMarked) {
    PaketWorld world;
    world.TwoPaketsWithABrokenItem();
    world.windows.Utama.UpdateMenuState();
    ASSERT_TRUE(world.windows.Utama.Enabled(MenuEntry::AnalisisPaket));
    world.windows.Utama.Click(MenuEntry::AnalisisPaket);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
    ASSERT_TRUE(world.prompts.messages.empty()) << world.prompts.messages.front();

    TFAnalisisPaket& view = world.results.AnalisisPaket;
    EXPECT_EQ(view.LJumPaket, "2");
    EXPECT_EQ(view.LjumSubyek, "200");
    EXPECT_EQ(view.LButirBerbeda, "1");
    // One row per paket: its name and N, the mean with the user's comma.
    EXPECT_EQ(view.SGPaket.Cell(0, 1), "A");
    EXPECT_EQ(view.SGPaket.Cell(0, 2), "B");
    EXPECT_EQ(view.SGPaket.Cell(1, 1), "100");
    EXPECT_NE(view.SGPaket.Cell(2, 1).find(','), std::string::npos);

    // Per item every paket: item 3 is position 8 on B, right for nobody
    // there; with two pakets each differs from the other, so both its rows
    // are marked and no other.
    const FormStatistics& result = view.Result();
    ASSERT_EQ(result.Pakets.size(), 2u);
    const int pColumn = 3;
    for (int row = 1; row <= 20; ++row) {
        SCOPED_TRACE(row);
        const bool brokenRow = row == 5 || row == 6;  // item 3
        EXPECT_EQ(view.SGButir.Cell(0, row), std::to_string((row + 1) / 2));
        EXPECT_EQ(view.SGButir.Cell(1, row), row % 2 ? "A" : "B");
        const CellStyle style = view.Style(view.SGButir, pColumn, row);
        EXPECT_EQ(style.background == styles::Warning().background, brokenRow);
    }
    EXPECT_EQ(view.SGButir.Cell(2, 6), "8");
    EXPECT_EQ(view.SGButir.Cell(pColumn, 6), "0,000");

    // The printed copy holds both tables and says how an item is marked.
    view.Cetak();
    const std::vector<std::string> lines = ViewWorld::Lines(world.results.MemoCetak.MCetak);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_NE(text.find("ANALISIS PER PAKET"), std::string::npos) << text;
    EXPECT_NE(text.find("Jumlah Paket= 2"), std::string::npos) << text;
    EXPECT_NE(text.find("BUTIR PER PAKET"), std::string::npos) << text;
    EXPECT_NE(text.find("Mantel-Haenszel"), std::string::npos) << text;
}

TEST(AnalisisPaket, TheWorkbookGainsThePaketTablesOnlyWithPakets) {
    for (bool pakets : {false, true}) {
        SCOPED_TRACE(pakets);
        PaketWorld world;
        if (pakets) {
            world.TwoPaketsWithABrokenItem();
        } else {
            world.windows.Utama.OpenFile(std::string(NILARA_TEST_DATA) + "/stats/kunci-salah.nlr");
            world.windows.Utama.Click(MenuEntry::AnalisisPaket);
            EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kTanpaPaket});
            world.prompts.messages.clear();
        }
        world.windows.Utama.UpdateMenuState();
        world.prompts.exportPath = world.dir.File("semua.xlsx");
        world.windows.Utama.Click(MenuEntry::EksporBukuKerja);
        ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
        const ZipArchive zip(world.dir.File("semua.xlsx"));
        EXPECT_EQ(ReadXlsx(zip, "semua.xlsx", "statistik-butir").Cell(0, 0),
                  world.results.StatistikButir.SG.Cell(0, 0));
        if (pakets) {
            const CellGrid summary = ReadXlsx(zip, "semua.xlsx", kPaketSheets[0]);
            EXPECT_EQ(summary.Cell(0, 0), "Paket");
            EXPECT_EQ(summary.Cell(2, 0), "B");
            const CellGrid items = ReadXlsx(zip, "semua.xlsx", kPaketSheets[1]);
            EXPECT_EQ(items.Cell(0, 0), "Butir Induk");
            EXPECT_EQ(items.Cell(6, 2), "8");
        } else {
            EXPECT_THROW(ReadXlsx(zip, "semua.xlsx", kPaketSheets[0]), ImportError);
        }
    }
}

}  // namespace
}  // namespace nilara::viewtest
