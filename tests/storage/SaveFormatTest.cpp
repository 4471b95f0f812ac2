// The exact bytes of a saved project: element order, value encodings, no
// whitespace anywhere.
#include <gtest/gtest.h>

#include <memory>

#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::ReadFile;
using testing_support::ScratchDir;

// A new data set saved before it was ever scored: the scores are in their
// reset state and the raw answers still need scoring.
void NewDataBeforeScoring(AppObjects& app) {
    app.Mentah.Reset();
    app.Mentah.JumSubyek = 2;
    app.Mentah.JumButir = 3;
    app.Mentah.JumPilihan = 4;
}

// Scored data in score order with weights, a key with an empty cell, an
// escaped name and a subject without answers.
void ScoredProject(AppObjects& app) {
    TDataMentah& m = app.Mentah;
    m.JumSubyek = 2;
    m.JumButir = 3;
    m.JumPilihan = 4;
    m.Kunci = "a#c";
    m.AddJawaban("A&B <C>", "ab*");
    m.AddJawaban("Budi", "");
    m.IsNeedRecalc = false;

    TDataSkor& s = app.Skor;
    s.Rata2 = 19.0L / 3.0L;
    s.SD = 1e-5L;
    s.IsUrutkanBerdSkor = true;
    s.JumButir = 3;
    s.BobotBetul = 2;
    s.BobotSalah = -1;
    SubjectScore row;
    row.Nama = "A&B <C>";
    row.SkorButir = "1-*";
    row.SkorAkhir = 7;
    row.SkorDibobot = -2.5;
    row.UrutanAwal = 0;
    row.JumBetul = 1;
    row.JumSalah = 1;
    row.JumBlank = 1;
    s.AddItem(row);
}

struct FormatCase {
    const char* name;
    void (*setup)(AppObjects&);
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SaveFormatTest, WritesExactBytes) {
    ScratchDir dir;
    AppObjects app;
    GetParam().setup(app);
    app.Engine.Save(dir.File("p.nlr"));
    EXPECT_EQ(ReadFile(dir.File("p.nlr")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, SaveFormatTest,
    ::testing::Values(
        FormatCase{"NewDataBeforeScoring", NewDataBeforeScoring,
                   R"(<?xml version="1.0"?><NILARA file_version="4.0.1">)"
                   "<Data_Mentah><Kunci/><JumSubyek>2</JumSubyek><JumButir>3</JumButir>"
                   "<JumPilihan>4</JumPilihan><IsNeedRecalc>-1</IsNeedRecalc>"
                   "<Jawaban><JumItem>0</JumItem></Jawaban></Data_Mentah>"
                   "<Data_Skor><Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor>"
                   "<JumButir>0</JumButir><BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah>"
                   "<Skor><JumItem>0</JumItem></Skor></Data_Skor></NILARA>"},
        FormatCase{"ScoredProject", ScoredProject,
                   R"(<?xml version="1.0"?><NILARA file_version="4.0.1">)"
                   "<Data_Mentah><Kunci>a#c</Kunci><JumSubyek>2</JumSubyek><JumButir>3</JumButir>"
                   "<JumPilihan>4</JumPilihan><IsNeedRecalc>0</IsNeedRecalc>"
                   "<Jawaban><JumItem>2</JumItem>"
                   "<Subyek><Nama>A&amp;B &lt;C&gt;</Nama><Jwb>ab*</Jwb></Subyek>"
                   "<Subyek><Nama>Budi</Nama><Jwb/></Subyek></Jawaban></Data_Mentah>"
                   "<Data_Skor><Rata2>6.33333333333333</Rata2><SD>1E-5</SD>"
                   "<IsUrutkanBerdSkor>-1</IsUrutkanBerdSkor><JumButir>3</JumButir>"
                   "<BobotBetul>2</BobotBetul><BobotSalah>-1</BobotSalah>"
                   "<Skor><JumItem>1</JumItem>"
                   "<Subyek><Nama>A&amp;B &lt;C&gt;</Nama><SkorButir>1-*</SkorButir>"
                   "<SkorAkhir>7</SkorAkhir><SkorDibobot>-2.5</SkorDibobot>"
                   "<UrutanAwal>0</UrutanAwal><JumBetul>1</JumBetul><JumSalah>1</JumSalah>"
                   "<JumBlank>1</JumBlank></Subyek></Skor></Data_Skor></NILARA>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nilara
