// A failed load changes no object; a failed save changes no file and keeps
// the raw answers marked as unsaved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::Describe;
using testing_support::FileSizeCap;
using testing_support::ReadFile;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

// Data unlike anything in the files below, with unsaved changes, so that a
// partly applied load would show.
void FillOldData(AppObjects& app, int rows = 1, size_t nameLength = 4) {
    app.Mentah.JumSubyek = rows;
    app.Mentah.JumButir = 3;
    app.Mentah.JumPilihan = 5;
    app.Mentah.Kunci = "eee";
    for (int i = 0; i < rows; ++i) app.Mentah.AddJawaban(std::string(nameLength, 'L'), "ede");
    app.Mentah.MarkChanged();
    app.Mentah.IsNeedRecalc = false;
    app.Skor.Rata2 = 0.25L;
    app.Skor.SD = 3;
    app.Skor.IsUrutkanBerdSkor = true;
    app.Skor.JumButir = 3;
    app.Skor.BobotBetul = 5;
    app.Skor.BobotSalah = -2;
    SubjectScore score;
    score.Nama = "Lama";
    score.SkorButir = "1-1";
    score.SkorAkhir = 2;
    app.Skor.AddItem(score);
}

struct FailingFile {
    const char* name;
    std::string (*make)();
};

void PrintTo(const FailingFile& c, std::ostream* os) {
    *os << c.name;
}

class LoadAllOrNothing : public ::testing::TestWithParam<FailingFile> {};

TEST_P(LoadAllOrNothing, FailedLoadKeepsEveryObject) {
    ScratchDir dir;
    AppObjects app;
    FillOldData(app);
    const std::string before = Describe(app);
    WriteFile(dir.File("bad.nlr"), GetParam().make());
    EXPECT_THROW(app.Engine.Load(dir.File("bad.nlr")), NilaraError);
    EXPECT_EQ(Describe(app), before);
    EXPECT_TRUE(app.Mentah.IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadAllOrNothing,
    ::testing::Values(
        FailingFile{"NotWellFormed", [] { return ValidProject().substr(0, 200); }},
        FailingFile{"BadRawCount",
                    [] { return Replace(ValidProject(), "<JumButir>2<", "<JumButir>x<"); }},
        // The raw answers load in full; the scores fail at their last value.
        FailingFile{"BadLastScoreValue",
                    [] { return Replace(ValidProject(), "<JumBlank>1<", "<JumBlank>x<"); }},
        // Rows of several blocks are read before a late row fails.
        FailingFile{"BadRowAfterSeveralBlocks",
                    [] {
                        std::string rows;
                        for (int i = 0; i < 60000; ++i)
                            rows += "<Subyek><Nama>S" + std::to_string(i) + "</Nama><Jwb>" +
                                    std::string(100, 'a') + "</Jwb></Subyek>";
                        rows += "<Subyek><Nama>Z</Nama><Jwb>a<b/></Jwb></Subyek>";
                        return Replace(Replace(ValidProject(), "<Jawaban><JumItem>2<",
                                               "<Jawaban><JumItem>60002<"),
                                       "<Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek>", rows);
                    }},
        FailingFile{
            "TooFewScoreRows",
            [] { return Replace(ValidProject(), "<Skor><JumItem>2<", "<Skor><JumItem>9<"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFailure, UnwritableTargetThrowsAndLeavesNothingBehind) {
    ScratchDir dir;
    WriteFile(dir.File("plain-file"), "x");
    // Root may write anywhere, so make paths that cannot exist at all.
    const std::string targets[] = {dir.File("no-such-dir/p.nlr"), dir.File("plain-file/p.nlr")};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        AppObjects app;
        FillOldData(app);
        try {
            app.Engine.Save(target);
            ADD_FAILURE() << "saved";
        } catch (const NilaraError& e) {
            EXPECT_STRNE(e.what(), "");
        }
        EXPECT_TRUE(app.Mentah.IsModified());
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"plain-file"});
        EXPECT_EQ(ReadFile(dir.File("plain-file")), "x");
    }
}

TEST(SaveFailure, WriteErrorLeavesTheOldFileUntouched) {
    ScratchDir dir;
    const std::string target = dir.File("p.nlr");
    const std::string old = ValidProject();
    WriteFile(target, old);

    AppObjects app;
    FillOldData(app, 200, 100);  // about 25 kB of XML
    bool threw = false;
    {
        FileSizeCap cap(4096);
        try {
            app.Engine.Save(target);
        } catch (const NilaraError&) {
            threw = true;
        }
    }
    EXPECT_TRUE(threw);
    EXPECT_TRUE(app.Mentah.IsModified());
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.nlr"});

    // Without the cap the same save replaces the file and clears the mark.
    app.Engine.Save(target);
    EXPECT_FALSE(app.Mentah.IsModified());
    EXPECT_NE(ReadFile(target), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.nlr"});
}

}  // namespace
}  // namespace nilara
