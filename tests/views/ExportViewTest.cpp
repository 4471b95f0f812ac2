// Exports from the windows: "Ekspor..." writes the window's table as CSV or
// XLSX by the chosen name, "Ekspor Buku Kerja..." every table as nilara-cli
// export does, "Laporan PDF..." collects the report and the charts before it
// draws; a cancelled dialog writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "export/CsvExport.h"
#include "export/XlsxExport.h"
#include "import/XlsxReader.h"
#include "import/ZipArchive.h"
#include "views/DialogMessages.h"
#include "views/ScriptedPrompts.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"

namespace nilara::viewtest {
namespace {

namespace fs = std::filesystem;
using maintest::ReadText;
using maintest::ScratchFolder;
using maintest::WriteText;

struct ExportWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ResultWindows& results = windows.Results;
    ScratchFolder dir;

    ExportWorld() {
        app.Global.DecimalSeparator = ',';
        prompts.preview = &results.MemoCetak.MCetak;
        windows.Utama.OpenFile(std::string(NILARA_TEST_DATA) + "/stats/kunci-salah.nlr");
    }
};

TEST(Ekspor, TheWindowsTablesByTheChosenExtension) {
    ExportWorld world;
    TFDayaPembeda& one = world.results.DayaPembeda;
    TFUnggulAsor& two = world.results.UnggulAsor;
    world.results.SkorDibobot.UpdateView();
    one.UpdateView();
    two.UpdateView();

    world.prompts.exportPath = world.dir.File("dp.csv");
    one.Ekspor();
    EXPECT_EQ(ReadText(world.dir.File("dp.csv")), CsvText(*one.Grids()[0], ','));
    EXPECT_EQ(world.prompts.exportAsked.back().first, ExportKind::Table);
    EXPECT_EQ(world.prompts.exportAsked.back().second, "kunci-salah.xlsx");

    // Two grids: a second file beside the first.
    world.prompts.exportPath = world.dir.File("groups.CSV");
    two.Ekspor();
    EXPECT_EQ(ReadText(world.dir.File("groups.CSV")), CsvText(*two.Grids()[0], ','));
    EXPECT_EQ(ReadText(world.dir.File("groups-2.CSV")), CsvText(*two.Grids()[1], ','));
    // Each export ends with a message naming every file written.
    const std::string done = "Ekspor selesai. Hasilnya disimpan di file:\n";
    EXPECT_EQ(world.prompts.messages,
              (std::vector<std::string>{
                  done + world.dir.File("dp.csv"),
                  done + world.dir.File("groups.CSV") + "\n" + world.dir.File("groups-2.CSV")}));

    // ... or two sheets named by their captions.
    world.prompts.exportPath = world.dir.File("groups.xlsx");
    two.Ekspor();
    const ZipArchive zip(world.dir.File("groups.xlsx"));
    const std::vector<std::string> captions = two.GridCaptions();
    ASSERT_EQ(captions.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CellGrid cells = ReadXlsx(zip, world.dir.File("groups.xlsx"), captions[i]);
        EXPECT_EQ(cells.Cell(0, 1), two.Grids()[i]->Cell(1, 0)) << captions[i];
    }

    // Neither: the error names the kinds, nothing is written.
    world.prompts.exportPath = world.dir.File("dp.txt");
    try {
        one.Ekspor();
        ADD_FAILURE() << "no error for .txt";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find(".csv atau .xlsx"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(world.dir.File("dp.txt")));
    world.prompts.exportPath.reset();
    one.Ekspor();  // cancelled
    EXPECT_EQ(std::distance(fs::directory_iterator(world.dir.File("")), fs::directory_iterator()),
              4);
    // The workbook was the last file written: no message for the failure
    // or for the cancelled dialog.
    ASSERT_EQ(world.prompts.messages.size(), 3u);
    EXPECT_EQ(world.prompts.messages.back(), done + world.dir.File("groups.xlsx"));
}

// A statistics window's workbook holds the figures themselves, not the
// rounded text the window shows; text cells stay as shown.
TEST(Ekspor, StatisticsGoInAsTheirValuesNotAsTheShownText) {
    ExportWorld world;
    TFStatistikButir& view = world.results.StatistikButir;
    view.UpdateView();
    world.prompts.exportPath = world.dir.File("butir.xlsx");
    view.Ekspor();
    const ZipArchive zip(world.dir.File("butir.xlsx"));
    const CellGrid cells = ReadXlsx(zip, world.dir.File("butir.xlsx"), view.Caption());
    const std::vector<ItemStatistics>& items = world.results.Statistics.Result().Items;
    ASSERT_FALSE(items.empty());
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(cells.Cell(row, 0), view.SG.Cell(0, row));
        EXPECT_EQ(cells.Cell(row, 1), view.SG.Cell(1, row));  // the key letter
        ASSERT_TRUE(items[i].RPbis);
        EXPECT_NEAR(std::stod(std::string(cells.Cell(row, 4))), *items[i].RPbis, 1e-12) << row;
    }
    // At least one of them has more digits than the window shows.
    const bool unrounded = std::any_of(items.begin(), items.end(), [](const ItemStatistics& item) {
        return std::fabs(*item.RPbis * 1000 - std::round(*item.RPbis * 1000)) > 1e-6;
    });
    EXPECT_TRUE(unrounded);
}

// So does an item analysis's; a correlation that cannot be computed (an
// item everyone got right) stays the text the window shows.
TEST(Ekspor, ItemAnalysesGoInAsTheirValuesAndNanAsText) {
    ViewWorld world;
    world.SetRaw("abc", 3, std::vector<std::string>{"abc", "acb", "aba", "aca", "abc", "ab*"});
    ScratchFolder dir;
    TFKorelasiButir& view = world.windows.KorelasiButir;
    world.windows.SkorDibobot.UpdateView();
    view.UpdateView();
    const std::string path = dir.File("korelasi.xlsx");
    world.prompts.exportPath = path;
    view.Ekspor();
    const ZipArchive zip(path);
    const CellGrid cells = ReadXlsx(zip, path, SheetName(view.Caption(), {}));
    const TDataKorelasiButir& data = world.app.Korelasi;
    ASSERT_EQ(data.Count(), 3);
    ASSERT_FALSE(std::isfinite(data.Items(0).Correlation));
    EXPECT_EQ(cells.Cell(1, 1), "NAN");  // as shown, without the padding
    // ... as text: a number cell holding NAN would be no number at all.
    const std::string sheet = zip.Read("xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.find("<v>NAN</v>"), std::string::npos);
    EXPECT_NE(sheet.find(">NAN<"), std::string::npos);
    for (int i = 1; i < data.Count(); ++i) {
        ASSERT_TRUE(std::isfinite(data.Items(i).Correlation));
        EXPECT_NEAR(std::stod(std::string(cells.Cell(i + 1, 1))), data.Items(i).Correlation, 1e-12);
    }
}

// The element of one cell ("C2") of a worksheet's XML, empty when absent.
std::string CellElement(const std::string& sheet, const std::string& ref) {
    const size_t start = sheet.find("<c r=\"" + ref + "\"");
    if (start == std::string::npos) return {};
    return sheet.substr(start, sheet.find("</c>", start) + 4 - start);
}

// The lists of subjects too: a name made of digits stays a name, the scores
// and an item's mark "1" are numbers, a wrong answer's "-" is text.
TEST(Ekspor, SubjectListsGoInAsTheirValues) {
    ViewWorld world;
    world.SetRaw("abc", 3, std::vector<Subject>{{"98765", "abc"}, {"Sari", "bbc"}});
    ScratchFolder dir;
    const struct {
        ResultView* view;
        const char* score;  // the first subject's raw score
    } cases[] = {{&world.windows.Skor, "C2"}, {&world.windows.SkorDibobot, "F2"}};
    for (const auto& c : cases) {
        c.view->UpdateView();
        const std::string path = dir.File("daftar.xlsx");
        world.prompts.exportPath = path;
        c.view->Ekspor();
        const std::string sheet = ZipArchive(path).Read("xl/worksheets/sheet1.xml");
        EXPECT_EQ(CellElement(sheet, "B2").find("<v>"), std::string::npos)
            << CellElement(sheet, "B2");
        EXPECT_NE(CellElement(sheet, "B2").find(">98765<"), std::string::npos) << c.view->Caption();
        EXPECT_NE(CellElement(sheet, c.score).find("<v>3</v>"), std::string::npos)
            << c.view->Caption() << ": " << CellElement(sheet, c.score);
        if (c.view != &world.windows.Skor) continue;
        // The first item: right for the first subject, wrong for Sari.
        EXPECT_NE(CellElement(sheet, "D2").find("<v>1</v>"), std::string::npos) << sheet;
        EXPECT_EQ(CellElement(sheet, "D3").find("<v>"), std::string::npos) << sheet;
        EXPECT_NE(CellElement(sheet, "D3").find(">-<"), std::string::npos) << sheet;
    }
}

TEST(EksporBukuKerja, EveryTableAndTheAnswersOrTheErrorAndNoFile) {
    ExportWorld world;
    world.prompts.exportPath = world.dir.File("semua.xlsx");
    world.windows.Utama.Click(MenuEntry::EksporBukuKerja);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
    EXPECT_EQ(world.prompts.exportAsked.back(),
              std::make_pair(ExportKind::Workbook, std::string("kunci-salah.xlsx")));
    const ZipArchive zip(world.dir.File("semua.xlsx"));
    EXPECT_EQ(ReadXlsx(zip, "semua.xlsx", "daya-pembeda").Cell(0, 0), "No Butir");
    EXPECT_EQ(ReadXlsx(zip, "semua.xlsx", "statistik-butir").Cell(0, 0),
              world.results.StatistikButir.SG.Cell(0, 0));
    EXPECT_EQ(ReadXlsx(zip, "semua.xlsx", "jawaban").Cell(1, 0), "KUNCI");

    world.prompts.exportPath = world.dir.File("tidak-ada/semua.xlsx");
    world.windows.Utama.Click(MenuEntry::EksporBukuKerja);
    EXPECT_EQ(world.prompts.errors.size(), 1u);
    EXPECT_FALSE(fs::exists(world.dir.File("tidak-ada")));
}

// A name longer than a cell holds (32,767 characters) is cut to fit, and a
// message says so, whether the whole workbook or one window is exported.
TEST(EksporBukuKerja, ANameLongerThanACellIsCutAndTheUserIsTold) {
    ExportWorld world;
    std::string text = ReadText(std::string(NILARA_TEST_DATA) + "/stats/kunci-salah.nlr");
    const std::string ani = "<Nama>Ani</Nama>";
    text.replace(text.find(ani), ani.size(), "<Nama>" + std::string(40000, 'n') + "</Nama>");
    WriteText(world.dir.File("panjang.nlr"), text);
    world.windows.Utama.OpenFile(world.dir.File("panjang.nlr"));
    world.results.SkorDibobot.UpdateView();
    world.results.Skor.UpdateView();

    const std::vector<std::pair<std::string, std::function<void()>>> exports{
        {"semua.xlsx", [&] { world.windows.Utama.Click(MenuEntry::EksporBukuKerja); }},
        {"skor.xlsx", [&] { world.results.Skor.Ekspor(); }}};
    for (const auto& [file, run] : exports) {
        world.prompts.messages.clear();
        world.prompts.exportPath = world.dir.File(file);
        run();
        ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
        // The warning, then the message that the export is done.
        ASSERT_EQ(world.prompts.messages.size(), 2u) << file;
        EXPECT_EQ(world.prompts.messages[0].rfind("Peringatan: teks ", 0), 0u)
            << world.prompts.messages[0];
        EXPECT_NE(world.prompts.messages[0].find(" melebihi 32767 karakter"), std::string::npos)
            << world.prompts.messages[0];
        EXPECT_EQ(world.prompts.messages[1],
                  "Ekspor selesai. Hasilnya disimpan di file:\n" + world.dir.File(file));
        // The name, cut, is in the score sheet (the first sheet of each).
        const ZipArchive zip(world.dir.File(file));
        const CellGrid cells = ReadXlsx(zip, file, "");
        bool found = false;
        for (size_t row = 0; row < cells.RowCount(); ++row)
            cells.ForEachCell(row, [&](size_t, std::string_view cell) {
                found = found || cell == std::string(32767, 'n');
            });
        EXPECT_TRUE(found) << file;
    }
}

TEST(LaporanPdf, TheReportAndTheChartsAreReadyBeforeItDraws) {
    ExportWorld world;
    TFUtama& utama = world.windows.Utama;
    // Without the desktop's drawing, the error says so before any question.
    world.prompts.exportPath = world.dir.File("laporan.pdf");
    utama.Click(MenuEntry::LaporanPdf);
    ASSERT_EQ(world.prompts.errors.size(), 1u);
    EXPECT_EQ(world.prompts.errors[0], msg::kLaporanPdfTanpaDesktop);
    EXPECT_TRUE(world.prompts.exportAsked.empty());

    std::vector<std::string> drawn, lines;
    size_t plots = 0, points = 0, bins = 0;
    utama.WriteReportPdf = [&](const std::string& path, Progress&) {
        drawn.push_back(path);
        lines = ViewWorld::Lines(world.results.MemoCetak.MCetak);
        plots = world.results.GrafikPilihan.OptionPlots().size();
        points = world.results.PetaButir.DDMap().Points.size();
        bins = world.results.GrafikSkor.Histogram().Bins.size();
    };
    utama.Click(MenuEntry::LaporanPdf);
    EXPECT_EQ(drawn, std::vector<std::string>{world.dir.File("laporan.pdf")});
    EXPECT_EQ(world.prompts.exportAsked.back(),
              std::make_pair(ExportKind::Report, std::string("kunci-salah.pdf")));
    EXPECT_EQ(plots, 5u);
    EXPECT_EQ(points, 5u);
    EXPECT_GT(bins, 0u);
    // The text "Olah Semua Otomatis" shows at this point (in a second run
    // of the same project), without showing the preview.
    EXPECT_EQ(world.prompts.previews, 0);
    ExportWorld same;
    same.results.OlahSemuaOtomatis();
    EXPECT_EQ(lines, ViewWorld::Lines(same.results.MemoCetak.MCetak));
    EXPECT_GT(lines.size(), 100u);

    world.prompts.exportPath.reset();
    utama.Click(MenuEntry::LaporanPdf);
    EXPECT_EQ(drawn.size(), 1u);
}

}  // namespace
}  // namespace nilara::viewtest
