// A report's title block stays with the start of its table on a printed page.
#include <gtest/gtest.h>

#include <vector>

#include "report/ReportPages.h"
#include "report/ReportText.h"

namespace nilara {
namespace {

ReportText Text(const std::vector<const char*>& lines) {
    ReportText text;
    for (const char* line : lines) text.Add(line);
    return text;
}

// Title, figures with the file name, then a table; the next report follows
// after three empty lines.
const std::vector<const char*> kReports{"RELIABILITAS TES",
                                        "================",
                                        "",  // 0-2
                                        "Rata2= 2.67",
                                        "KorelasiXY= -0.43",
                                        "Nama berkas: A.NLR",
                                        "",  // 3-6
                                        " No  Nama  Skor",
                                        "  1   Ani     4",
                                        "  2  Budi     3",
                                        "",
                                        "",
                                        "",  // 7-12
                                        "Kelompok Asor",
                                        "Nama berkas: A.NLR",
                                        "",  // 13-15
                                        " No  Nama  Skor",
                                        "  1   Eko     2"};  // 16-17

struct KeepCase {
    const char* what;
    int index;
    int pageLines;
    int keep;
};

class KeepTogetherTest : public testing::TestWithParam<KeepCase> {};

TEST_P(KeepTogetherTest, TitleBlocksGoWithTheirTable) {
    const KeepCase& c = GetParam();
    EXPECT_EQ(LinesToKeepTogether(Text(kReports), c.index, c.pageLines), c.keep) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepTogetherTest,
                         testing::Values(
                             // Title, empty line, figures, empty line, table header and first row.
                             KeepCase{"report title", 0, 60, 2 + 1 + 3 + 1 + 2},
                             KeepCase{"figures block", 3, 60, 3 + 1 + 2},
                             KeepCase{"second report", 13, 60, 2 + 1 + 2},
                             KeepCase{"inside a block", 1, 60, 0}, KeepCase{"empty line", 2, 60, 0},
                             // The table is followed by three empty lines: it heads nothing.
                             KeepCase{"table", 7, 60, 0},
                             // Would not fit on one page anyway: printed as it comes.
                             KeepCase{"page too short", 0, 8, 0},
                             KeepCase{"exactly a page", 0, 9, 9},
                             KeepCase{"out of range", 99, 60, 0}));

TEST(KeepTogether, LongBlocksAndEndsOfTextHeadNothing) {
    std::vector<const char*> lines(12, "isi");
    lines.push_back("");
    lines.push_back("tabel");
    EXPECT_EQ(LinesToKeepTogether(Text(lines), 0, 60), 0);  // too long to be a title
    // A title whose table has a single line keeps just that line.
    EXPECT_EQ(LinesToKeepTogether(Text({"JUDUL", "", "tabel"}), 0, 60), 3);
    EXPECT_EQ(LinesToKeepTogether(Text({"JUDUL", ""}), 0, 60), 0);
    EXPECT_EQ(LinesToKeepTogether(Text({}), 0, 60), 0);
}

// The lines that start a page, and the pages, as printing places them.
struct PagerCase {
    int pageLines;
    std::vector<int> breaks;
    int pages;
};

class ReportPagerTest : public testing::TestWithParam<PagerCase> {};

TEST_P(ReportPagerTest, PlacesLinesAsPrintingDoes) {
    const PagerCase& c = GetParam();
    const ReportText text = Text(kReports);
    ReportPager pager(text, c.pageLines);
    std::vector<int> breaks;
    int row = -1;
    for (int i = 0; i < text.Count(); ++i) {
        if (pager.Place(i)) {
            breaks.push_back(i);
            row = -1;
        }
        EXPECT_EQ(pager.Row(), ++row) << "line " << i;
    }
    EXPECT_EQ(breaks, c.breaks);
    EXPECT_EQ(pager.Pages(), c.pages);
    EXPECT_EQ(CountReportPages(text, c.pageLines), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReportPagerTest,
    testing::Values(PagerCase{100, {}, 1},
                    // A full page: the second report's title still fits with its table.
                    PagerCase{10, {10}, 2},
                    // The second report's title with the start of its table does not fit.
                    PagerCase{14, {13}, 2},
                    // Smaller than a title block with its table: only full pages break.
                    PagerCase{4, {4, 8, 12, 16}, 5}));

}  // namespace
}  // namespace nilara
