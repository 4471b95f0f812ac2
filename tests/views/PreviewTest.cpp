// The report preview: "Cetak ke file" through the file dialog, and handing
// every line to the printing side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

namespace fs = std::filesystem;

TEST(TFMemoCetak, CetakKeFileProposesTheProjectNameAndAppends) {
    std::string pattern = (fs::temp_directory_path() / "nilara-preview-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    ViewWorld world;
    world.app.Global.FileName = "/arsip/kelas-xa.nlr";
    TFMemoCetak& preview = world.windows.MemoCetak;
    preview.MCetak.Add("SKOR DATA");
    preview.MCetak.Add("");

    // Cancelled: nothing is written.
    preview.CetakKeFile(world.prompts);
    EXPECT_EQ(world.prompts.proposedReportName, "kelas-xa.txt");

    const fs::path file = dir / "hasil.txt";
    world.prompts.reportPath = file.string();
    preview.CetakKeFile(world.prompts);
    preview.CetakKeFile(world.prompts);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, "SKOR DATA\r\n\r\nSKOR DATA\r\n\r\n");
    EXPECT_EQ(preview.MCetak.Count(), 2);  // the preview keeps its lines
    fs::remove_all(dir);
}

TEST(TdmCetak, DeliversEveryLineOnceAndAgainOnTheNextPrint) {
    ReportText memo;
    for (const char* line : {"a", "", "c"}) memo.Add(line);
    TdmCetak printer;
    printer.SourceMemo = &memo;
    for (int run = 0; run < 2; ++run) {
        std::vector<std::string> rows;
        for (printer.First(); !printer.Eof();) rows.emplace_back(printer.GetRow());
        EXPECT_EQ(rows, (std::vector<std::string>{"a", "", "c"})) << "run " << run;
    }
    const ReportText empty;
    printer.SourceMemo = &empty;
    printer.First();
    EXPECT_TRUE(printer.Eof());
}

}  // namespace
}  // namespace nilara::viewtest
