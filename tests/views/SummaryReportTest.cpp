// The report and the workbook without the per-subject lists, the choice
// before them (with the pages of each PDF), and "Laporan Ringkas...": its
// heading asked once and kept, its tables in the workbook.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SummaryTables.h"
#include "import/XlsxReader.h"
#include "import/ZipArchive.h"
#include "report/ReportMessages.h"
#include "views/NamedGrids.h"
#include "views/ScriptedPrompts.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"

namespace nilara::viewtest {
namespace {

using maintest::ScratchFolder;

constexpr const char* kNames[] = {"Ani",  "Budi", "Citra", "Dewi", "Eko",     "Fajar",
                                  "Gita", "Hadi", "Indah", "Joko", "Kartika", "Lukman"};

struct SummaryWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ResultWindows& results = windows.Results;
    ScratchFolder dir;

    SummaryWorld() {
        app.Global.DecimalSeparator = ',';
        prompts.preview = &results.MemoCetak.MCetak;
        windows.Utama.OpenFile(std::string(NILARA_TEST_DATA) + "/stats/kunci-salah.nlr");
    }

    std::vector<std::string> Preview() const { return ViewWorld::Lines(results.MemoCetak.MCetak); }
};

bool NamesASubject(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* name) {
            return line.find(std::string(" ") + name + " ") != std::string::npos ||
                   line.ends_with(std::string(" ") + name);
        });
    });
}

std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    return {at, lines.end()};
}

TEST(ReportWithoutSubjectLists, KeepsEveryHeadingAndLeavesOutOnlyTheLists) {
    SummaryWorld full, without;
    full.results.CollectReports(ReportScope::Full);
    without.results.CollectReports(ReportScope::WithoutSubjectLists);
    const std::vector<std::string> a = full.Preview(), b = without.Preview();
    EXPECT_TRUE(NamesASubject(a));
    EXPECT_FALSE(NamesASubject(b));
    // The scores, the halves and each group: their headings, then the note.
    EXPECT_EQ(std::count(b.begin(), b.end(), msg::kDaftarTidakDicetak), 4);
    for (const char* heading : {"SKOR DATA DIBOBOT", "Jumlah Subyek   = 12", "RELIABILITAS TES",
                                "Kelompok Unggul", "Kelompok Asor"})
        EXPECT_NE(std::find(b.begin(), b.end(), heading), b.end()) << heading;
    const auto reliability = std::find_if(a.begin(), a.end(), [](const std::string& line) {
        return line.rfind("Reliabilitas Tes= ", 0) == 0;
    });
    ASSERT_NE(reliability, a.end());
    EXPECT_NE(std::find(b.begin(), b.end(), *reliability), b.end());
    // The item analyses read as in the whole report.
    EXPECT_EQ(From(b, "DAYA PEMBEDA"), From(a, "DAYA PEMBEDA"));
    EXPECT_GT(From(a, "DAYA PEMBEDA").size(), 30u);
}

// The report without the lists reads the same whether or not an earlier
// run put the score list into score order: the note on the list's order
// goes with the list.
TEST(ReportWithoutSubjectLists, ReadsTheSameAfterTheListWasSorted) {
    SummaryWorld fresh, sorted;
    fresh.results.CollectReports(ReportScope::WithoutSubjectLists);
    sorted.results.CollectReports(ReportScope::Full);
    ASSERT_TRUE(sorted.app.Skor.IsUrutkanBerdSkor);
    sorted.results.CollectReports(ReportScope::WithoutSubjectLists);
    EXPECT_EQ(sorted.Preview(), fresh.Preview());
}

TEST(LaporanPdf, TellsThePagesOfEachAndDrawsTheChosenReport) {
    SummaryWorld world;
    TFUtama& utama = world.windows.Utama;
    std::vector<std::string> drawn;
    utama.WriteReportPdf = [&](const std::string&, Progress&) { drawn = world.Preview(); };
    // A page a line stands in for the Qt layer's count.
    utama.CountReportPdfPages = [&] { return world.results.MemoCetak.MCetak.Count(); };
    world.prompts.exportPath = world.dir.File("laporan.pdf");

    SummaryWorld fresh;
    fresh.results.CollectReports(ReportScope::Full);
    const std::vector<std::string> full = fresh.Preview();
    SummaryWorld other;
    other.results.CollectReports(ReportScope::Full);
    other.results.CollectReports(ReportScope::WithoutSubjectLists);
    const std::vector<std::string> without = other.Preview();

    world.prompts.scopeAnswer = ReportScope::WithoutSubjectLists;
    utama.Click(MenuEntry::LaporanPdf);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
    ASSERT_EQ(world.prompts.scopeAsked.size(), 1u);
    const TFPilihLaporan& asked = world.prompts.scopeAsked[0];
    EXPECT_EQ(asked.What(), TFPilihLaporan::Kind::Pdf);
    EXPECT_EQ(asked.FullPages(), static_cast<int>(full.size()));
    EXPECT_EQ(asked.ShortPages(), static_cast<int>(without.size()));
    // A line a page makes the whole report long: the choice starts without the lists.
    ASSERT_GT(full.size(), static_cast<size_t>(kManyPages));
    EXPECT_EQ(asked.Choice, ReportScope::WithoutSubjectLists);
    EXPECT_EQ(asked.FullText(),
              "Lengkap, dengan daftar per subyek: " + std::to_string(full.size()) + " halaman");
    EXPECT_EQ(asked.Question(), "Data memuat 12 subyek. Isi laporan PDF:");
    EXPECT_EQ(drawn, without);

    // The whole report: the text as it always was.
    SummaryWorld again;
    again.prompts.scopeAnswer = ReportScope::Full;
    again.windows.Utama.WriteReportPdf = [&](const std::string&, Progress&) {
        drawn = again.Preview();
    };
    again.prompts.exportPath = again.dir.File("laporan.pdf");
    again.windows.Utama.Click(MenuEntry::LaporanPdf);
    EXPECT_EQ(drawn, full);

    // "Batal": no file is asked for, nothing drawn; the preview holds the whole report.
    drawn.clear();
    world.prompts.scopeAnswer.reset();
    const size_t fileDialogs = world.prompts.exportAsked.size();
    utama.Click(MenuEntry::LaporanPdf);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(world.prompts.exportAsked.size(), fileDialogs);
    EXPECT_GT(world.Preview().size(), without.size());
}

TEST(TFPilihLaporan, AReportOfManyPagesStartsWithoutTheListsAndGroupsItsFigures) {
    TFPilihLaporan choice;
    choice.ForPdf(1000000, 98111, 54, ',');
    EXPECT_EQ(choice.Choice, ReportScope::WithoutSubjectLists);
    EXPECT_EQ(choice.FullText(), "Lengkap, dengan daftar per subyek: 98.111 halaman");
    EXPECT_EQ(choice.ShortText(), "Tanpa daftar per subyek: 54 halaman");
    EXPECT_EQ(choice.Question(), "Data memuat 1.000.000 subyek. Isi laporan PDF:");
    choice.ForPdf(30, kManyPages, 10, '.');
    EXPECT_EQ(choice.Choice, ReportScope::Full);
    choice.ForPdf(1234, kManyPages + 1, 10, '.');
    EXPECT_EQ(choice.Choice, ReportScope::WithoutSubjectLists);
    EXPECT_EQ(choice.Question(), "Data memuat 1,234 subyek. Isi laporan PDF:");
    choice.ForWorkbook(1234, ',');
    EXPECT_EQ(choice.Choice, ReportScope::Full);
    EXPECT_EQ(choice.Caption(), "Ekspor Buku Kerja");
}

std::vector<std::string> SheetNames(const ZipArchive& zip) {
    const std::string book = zip.Read("xl/workbook.xml");
    std::vector<std::string> names;
    for (size_t at = 0; (at = book.find("<sheet name=\"", at)) != std::string::npos;) {
        at += 13;
        names.push_back(book.substr(at, book.find('"', at) - at));
    }
    return names;
}

TEST(EksporBukuKerja, WithoutTheListsLeavesOutTheSubjectsAndTheAnswers) {
    SummaryWorld world;
    world.prompts.exportPath = world.dir.File("semua.xlsx");
    world.windows.Utama.Click(MenuEntry::EksporBukuKerja);
    world.prompts.scopeAnswer = ReportScope::WithoutSubjectLists;
    world.prompts.exportPath = world.dir.File("ringkas.xlsx");
    world.windows.Utama.Click(MenuEntry::EksporBukuKerja);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
    ASSERT_EQ(world.prompts.scopeAsked.size(), 2u);
    EXPECT_EQ(world.prompts.scopeAsked[0].What(), TFPilihLaporan::Kind::Workbook);

    const std::vector<std::string> all = SheetNames(ZipArchive(world.dir.File("semua.xlsx")));
    EXPECT_EQ(all, (std::vector<std::string>{"skor", "unggul-asor-1", "unggul-asor-2",
                                             "reliabilitas", "daya-pembeda", "pengecoh", "korelasi",
                                             "kesukaran", "skor-dibobot", "reliabilitas-lengkap",
                                             "statistik-butir", "statistik-pilihan",
                                             "distribusi-skor", kSummarySheet, "jawaban"}));
    EXPECT_EQ(SheetNames(ZipArchive(world.dir.File("ringkas.xlsx"))),
              (std::vector<std::string>{"daya-pembeda", "pengecoh", "korelasi", "kesukaran",
                                        "reliabilitas-lengkap", "statistik-butir",
                                        "statistik-pilihan", "distribusi-skor", kSummarySheet}));
}

TEST(LaporanRingkas, AsksTheHeadingOnceKeepsItInTheProjectAndPutsItInTheWorkbook) {
    SummaryWorld world;
    TFUtama& utama = world.windows.Utama;
    std::vector<std::string> drawn;
    std::vector<ResultTable> tables;
    utama.WriteSummaryPdf = [&](const std::string& path) {
        drawn.push_back(path);
        tables = world.results.SummaryTables();
    };
    world.prompts.exportPath = world.dir.File("ringkas.pdf");

    // "Batal" in the heading dialog: nothing else is asked, nothing drawn.
    utama.Click(MenuEntry::LaporanRingkas);
    EXPECT_EQ(world.prompts.kopSeen.size(), 1u);
    EXPECT_TRUE(world.prompts.exportAsked.empty());
    EXPECT_TRUE(drawn.empty());

    world.prompts.kopTyped = {{" SMA Negeri 1 ", "Biologi", "XI IPA\t2", "4 Mei 2026", "Bu Sari"}};
    utama.Click(MenuEntry::LaporanRingkas);
    ASSERT_TRUE(world.prompts.errors.empty()) << world.prompts.errors.front();
    EXPECT_EQ(drawn, std::vector<std::string>{world.dir.File("ringkas.pdf")});
    EXPECT_EQ(world.prompts.exportAsked.back(),
              std::make_pair(ExportKind::Report, std::string("kunci-salah-ringkas.pdf")));
    EXPECT_EQ(world.app.Kop.Sekolah, "SMA Negeri 1");
    EXPECT_EQ(world.app.Kop.Kelas, "XI IPA 2");
    EXPECT_TRUE(world.app.Kop.IsModified());
    ASSERT_EQ(tables.size(), 3u);
    const ResultTable& heading = tables[kSummaryHeadingTable];
    EXPECT_EQ(std::get<std::string>(heading.Rows[0][heading.ColumnIndex("guru")]), "Bu Sari");

    // Asked once: the next report goes straight to the file.
    utama.Click(MenuEntry::LaporanRingkas);
    EXPECT_EQ(world.prompts.kopSeen.size(), 2u);
    EXPECT_EQ(drawn.size(), 2u);
    // "Kop Laporan..." shows what is kept.
    world.prompts.kopTyped.reset();
    utama.Click(MenuEntry::KopLaporan);
    ASSERT_EQ(world.prompts.kopSeen.size(), 3u);
    EXPECT_EQ(world.prompts.kopSeen[2][0], "SMA Negeri 1");
    EXPECT_EQ(world.prompts.kopSeen[2][4], "Bu Sari");

    // Saved with the project, and read back.
    ASSERT_TRUE(world.windows.Session.HasUnsavedChanges());
    world.app.Engine.Save(world.dir.File("p.nlr"));
    EXPECT_FALSE(world.windows.Session.HasUnsavedChanges());
    AppObjects reread;
    reread.Engine.Load(world.dir.File("p.nlr"));
    EXPECT_EQ(reread.Kop.MataPelajaran, "Biologi");
    EXPECT_EQ(reread.Kop.TanggalUjian, "4 Mei 2026");

    // The workbook's summary sheet: the heading, the test, a line per item.
    world.prompts.exportPath = world.dir.File("buku.xlsx");
    utama.Click(MenuEntry::EksporBukuKerja);
    const ZipArchive zip(world.dir.File("buku.xlsx"));
    const CellGrid cells = ReadXlsx(zip, "buku.xlsx", kSummarySheet);
    std::vector<std::string> column0, column1;
    for (size_t row = 0; row < cells.RowCount(); ++row) {
        column0.emplace_back(cells.Cell(row, 0));
        column1.emplace_back(cells.Cell(row, 1));
    }
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_EQ(column0.front(), "LAPORAN RINGKAS ANALISIS BUTIR SOAL");
    EXPECT_TRUE(has(column1, "Bu Sari"));
    EXPECT_TRUE(has(column0, "Reliabilitas KR-20 (alfa)"));
    EXPECT_TRUE(has(column0, "No Butir"));
    bool adviceSeen = false;
    for (size_t row = 0; row < cells.RowCount(); ++row)
        for (size_t col = 0; col < 10; ++col)
            adviceSeen = adviceSeen || cells.Cell(row, col) == "kunci mungkin salah \u2192 B";
    EXPECT_TRUE(adviceSeen);
}

TEST(LaporanRingkas, AnUnsavedHeadingIsAskedAboutBeforeAnotherProjectOpens) {
    AppObjects app;
    app.Kop.Guru = "Bu Sari";
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return SaveFirstAnswer::Cancel;
    };
    EXPECT_TRUE(SaveFirst(app, ask, [] { return true; }));
    EXPECT_EQ(asked, 0);
    app.Kop.MarkChanged();
    EXPECT_FALSE(SaveFirst(app, ask, [] { return true; }));
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace nilara::viewtest
