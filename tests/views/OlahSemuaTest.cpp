// "Olah Semua Otomatis": the order of the collected reports, a new preview
// on every run, and where an error stops it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Errors.h"
#include "core/Messages.h"
#include "views/ViewMessages.h"
#include "views/ViewTestSupport.h"

namespace nilara::viewtest {
namespace {

// Position of a line in the preview, or -1.
long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

TEST(OlahSemuaOtomatis, CollectsEveryReportInOrderAndShowsThePreviewOnce) {
    ViewWorld world;
    SetTenSubjects(world);
    world.windows.MemoCetak.MCetak.Add("laporan lama");
    world.windows.OlahSemuaOtomatis();
    EXPECT_EQ(world.prompts.previews, 1);
    EXPECT_EQ(world.prompts.menuRefreshes, 1);
    EXPECT_TRUE(world.prompts.errors.empty());

    const std::vector<std::string>& lines = world.prompts.previewTexts.at(0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "SKOR DATA DIBOBOT");
    EXPECT_EQ(IndexOf(lines, "laporan lama"), -1);
    long previous = -1;
    for (const char* title :
         {"SKOR DATA DIBOBOT", "RELIABILITAS TES", "Kel Unggul & Asor", "Kelompok Unggul",
          "Kelompok Asor", "DAYA PEMBEDA", "TINGKAT KESUKARAN", "KORELASI SKOR BUTIR DG SKOR TOTAL",
          "KUALITAS PENGECOH"}) {
        const long at = IndexOf(lines, title);
        EXPECT_GT(at, previous) << title;
        previous = at;
    }
    // Eight "Nama berkas" lines: one per report, two for the groups.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Nama berkas: BELUM_ADA_NAMA.NLR"), 8);
    EXPECT_EQ(lines.back(), "---: Sangat Buruk");

    // The shared score list ends in score order, and the score views say so.
    EXPECT_TRUE(world.app.Skor.IsUrutkanBerdSkor);
    world.windows.Skor.UpdateView();
    EXPECT_TRUE(world.windows.Skor.SortChecked());
    EXPECT_EQ(world.windows.Skor.SG.Cell(1, 1), "Ani");
    EXPECT_EQ(world.windows.Skor.SG.Cell(1, 10), "Joko");
}

TEST(OlahSemuaOtomatis, RunAgainWithoutChangesShowsTheSameText) {
    ViewWorld world;
    SetTenSubjects(world);
    for (int run = 0; run < 3; ++run) world.windows.OlahSemuaOtomatis();
    const auto& texts = world.prompts.previewTexts;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], texts[2]);
    // The first run scored in raw order and left the list in score order, so
    // only the weighted scores, the first report, come out differently; the
    // analyses were not recomputed or do not depend on the order.
    const auto analyses = [](const std::vector<std::string>& lines) {
        return std::vector<std::string>(std::find(lines.begin(), lines.end(), "RELIABILITAS TES"),
                                        lines.end());
    };
    EXPECT_EQ(analyses(texts[0]), analyses(texts[1]));
    EXPECT_EQ(IndexOf(texts[0], msg::kKeterangan), -1);
    EXPECT_GT(IndexOf(texts[1], msg::kKeterangan), 0);
}

TEST(OlahSemuaOtomatis, PreviewOfALargerProjectReadsTheSameAfterEveryGridChanged) {
    // 3,000 subjects of 40 items: the per-subject lists run to several
    // thousand lines in blocks of columns, some names shortened.
    ViewWorld world;
    std::vector<Subject> subjects;
    unsigned seed = 12345;
    for (int s = 0; s < 3000; ++s) {
        std::string answers;
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1103515245u + 12345u;
            answers += "abcde "[(seed >> 16) % 6];
        }
        subjects.push_back(
            {(s % 9 == 0 ? "Siswa Ñandú Éléonore Prasetyo " : "Siswa ") + std::to_string(s),
             answers});
    }
    world.SetRaw("abcdeabcdeabcdeabcdeabcdeabcdeabcdeabcde", 5, subjects);
    world.windows.OlahSemuaOtomatis();
    ASSERT_EQ(world.prompts.previewTexts.size(), 1u);
    const std::vector<std::string>& shown = world.prompts.previewTexts[0];
    EXPECT_GT(shown.size(), 4u * 3000u);
    // The lists are made from the windows' grids when read; once every grid
    // changed, the preview holds what it showed.
    for (const ResultWindows::NamedView& named : world.windows.All())
        for (TextGrid* grid : named.view->Grids()) grid->SetRowCount(1);
    EXPECT_EQ(world.Preview(), shown);
}

TEST(OlahSemuaOtomatis, ComputesEachAnalysisOnceAndTheWindowsOnlyShowIt) {
    ViewWorld world;
    SetTenSubjects(world);
    AppObjects& app = world.app;
    const auto generations = [&] {
        return std::vector<std::uint64_t>{app.Reliabilitas.Generation(), app.Pembeda.Generation(),
                                          app.Kesukaran.Generation(), app.Korelasi.Generation(),
                                          app.Pengecoh.Generation()};
    };
    const std::vector<std::uint64_t> before = generations();
    world.windows.OlahSemuaOtomatis();
    const std::vector<std::uint64_t> after = generations();
    // Computed once each, into the run's own objects, and taken over: no
    // window computed again.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i] + 1) << i;
    // Each window shows the run's results: a window shown now has nothing to
    // compute but the correlations, which are computed whenever shown.
    world.windows.DayaPembeda.UpdateView();
    world.windows.Reliabilitas.UpdateView();
    EXPECT_EQ(generations()[0], after[0]);
    EXPECT_EQ(generations()[1], after[1]);
    EXPECT_EQ(world.windows.DayaPembeda.SG.RowCount(), app.Pembeda.Count() + 1);
}

TEST(OlahSemuaOtomatis, StopsAtDiscriminationWithOneSubject) {
    ViewWorld world;
    world.SetRaw("ab", 2, std::vector<std::string>{"ab"});
    try {
        world.windows.OlahSemuaOtomatis();
        FAIL() << "no error";
    } catch (const NilaraError& e) {
        EXPECT_EQ(std::string(e.what()), msg::kDayaPembedaKelompokNol);
    }
    EXPECT_EQ(world.prompts.previews, 0);
    EXPECT_EQ(world.prompts.menuRefreshes, 0);
    // What the steps before it wrote stays in the preview text.
    const std::vector<std::string> lines = world.Preview();
    EXPECT_EQ(lines.front(), "SKOR DATA DIBOBOT");
    EXPECT_GE(IndexOf(lines, "RELIABILITAS TES"), 0);
    EXPECT_GE(IndexOf(lines, "Kelompok Asor"), 0);
    EXPECT_EQ(IndexOf(lines, "DAYA PEMBEDA"), -1);
}

TEST(OlahSemuaOtomatis, StopsAtScoringWithoutAKey) {
    ViewWorld world;
    world.SetRaw("", 2, std::vector<std::string>{"", ""});
    EXPECT_THROW(world.windows.OlahSemuaOtomatis(), NilaraError);
    EXPECT_EQ(world.prompts.previews, 0);
    EXPECT_EQ(world.Preview().size(), 0u);
}

}  // namespace
}  // namespace nilara::viewtest
