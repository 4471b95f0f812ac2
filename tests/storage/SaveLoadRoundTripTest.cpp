// Saving and loading again gives back every stored field.
#include <gtest/gtest.h>

#include <memory>

#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::ReadFile;
using testing_support::ScratchDir;

struct ScoreCase {
    const char* nama;
    const char* skorButir;
    double skorAkhir;
    double skorDibobot;
    int urutanAwal, betul, salah, blank;
};

// Names that need escaping, non-ASCII UTF-8, a tab, a line feed, a carriage
// return, a control character and blanks at both ends.
const char* const kNames[] = {"Tom & Jerry <2> \"q\" 'a'", "\u00C7a va \u2014 \u65E5\u672C",
                              "  tab\there\nline\x01|ctl\r "};
// A name comes back on one line and without what XML 1.0 cannot carry.
const char* const kLoadedNames[] = {kNames[0], kNames[1], "  tab here line|ctl  "};

// Rows in score order (IsUrutkanBerdSkor true): UrutanAwal is not ascending.
const ScoreCase kScores[] = {
    {kNames[2], "11*1-", 3, 1e20, 2, 3, 1, 1},
    {kNames[0], "1-1--", 2, -1234567.25, 0, 2, 3, 0},
    {kNames[1], "*****", 0, 0, 1, 0, 0, 5},
};

void FillProject(AppObjects& app) {
    TDataMentah& m = app.Mentah;
    m.JumSubyek = 3;
    m.JumButir = 5;
    m.JumPilihan = 5;
    m.Kunci = "aB#*e";
    const char* answers[] = {"abBdd", "", "AB*#E"};
    for (int i = 0; i < 3; ++i) m.AddJawaban(kNames[i], answers[i]);
    m.MarkChanged();
    m.IsNeedRecalc = false;

    TDataSkor& s = app.Skor;
    s.Rata2 = 19.0L / 3.0L;
    s.SD = 2.0L / 3.0L * 1e-6L;
    s.IsUrutkanBerdSkor = true;
    s.JumButir = 5;
    s.BobotBetul = 4;
    s.BobotSalah = -1;
    for (const ScoreCase& e : kScores) {
        nilara::SubjectScore row;
        row.Nama = e.nama;
        row.SkorButir = e.skorButir;
        row.SkorAkhir = e.skorAkhir;
        row.SkorDibobot = e.skorDibobot;
        row.UrutanAwal = e.urutanAwal;
        row.JumBetul = e.betul;
        row.JumSalah = e.salah;
        row.JumBlank = e.blank;
        s.AddItem(row);
    }
}

TEST(SaveLoadRoundTrip, GivesBackEveryStoredField) {
    ScratchDir dir;
    AppObjects saved;
    FillProject(saved);
    saved.Engine.Save(dir.File("p.nlr"));
    EXPECT_FALSE(saved.Mentah.IsModified());

    AppObjects app;
    app.Mentah.MarkChanged();  // a load clears it
    app.Engine.Load(dir.File("p.nlr"));

    const TDataMentah& m = app.Mentah;
    EXPECT_EQ(m.Kunci, "aB#*e");
    EXPECT_EQ(m.JumSubyek, 3);
    EXPECT_EQ(m.JumButir, 5);
    EXPECT_EQ(m.JumPilihan, 5);
    EXPECT_FALSE(m.IsNeedRecalc);
    EXPECT_FALSE(m.IsModified());
    ASSERT_EQ(m.Count(), 3);
    EXPECT_EQ(m.Items(0).Nama, kLoadedNames[0]);
    EXPECT_EQ(m.Items(1).Nama, kLoadedNames[1]);
    EXPECT_EQ(m.Items(2).Nama, kLoadedNames[2]);
    EXPECT_EQ(m.Items(0).Jwb, "abBdd");
    EXPECT_EQ(m.Items(1).Jwb, "");
    EXPECT_EQ(m.Items(2).Jwb, "AB*#E");

    const TDataSkor& s = app.Skor;
    // Decimals come back to 15 significant digits.
    EXPECT_EQ(s.Rata2, 6.33333333333333L);
    EXPECT_EQ(s.SD, 6.66666666666667e-7L);
    EXPECT_TRUE(s.IsUrutkanBerdSkor);
    EXPECT_EQ(s.JumButir, 5);
    EXPECT_EQ(s.BobotBetul, 4);
    EXPECT_EQ(s.BobotSalah, -1);
    ASSERT_EQ(s.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SubjectScore r = s.Items(i);
        EXPECT_EQ(r.Nama, kLoadedNames[kScores[i].urutanAwal]);
        EXPECT_EQ(r.SkorButir, kScores[i].skorButir);
        EXPECT_EQ(r.SkorAkhir, kScores[i].skorAkhir);
        EXPECT_EQ(r.SkorDibobot, kScores[i].skorDibobot);
        EXPECT_EQ(r.UrutanAwal, kScores[i].urutanAwal);
        EXPECT_EQ(r.JumBetul, kScores[i].betul);
        EXPECT_EQ(r.JumSalah, kScores[i].salah);
        EXPECT_EQ(r.JumBlank, kScores[i].blank);
    }

    // Saving what was loaded, loading that and saving again writes the
    // same bytes.
    app.Engine.Save(dir.File("again.nlr"));
    AppObjects again;
    again.Engine.Load(dir.File("again.nlr"));
    again.Engine.Save(dir.File("third.nlr"));
    EXPECT_EQ(ReadFile(dir.File("third.nlr")), ReadFile(dir.File("again.nlr")));
}

// A file that stores IsNeedRecalc false gives back its stored scores:
// scoring leaves them alone until the raw data are edited.
TEST(SaveLoadRoundTrip, StoredScoresAreNotRecomputed) {
    ScratchDir dir;
    AppObjects saved;
    FillProject(saved);
    saved.Engine.Save(dir.File("p.nlr"));

    AppObjects app;
    app.Engine.Load(dir.File("p.nlr"));
    app.Skor.Calculate(app.Mentah, app.Analyses);
    EXPECT_TRUE(app.Skor.IsUrutkanBerdSkor);
    EXPECT_EQ(app.Skor.BobotBetul, 4);
    ASSERT_EQ(app.Skor.Count(), 3);
    EXPECT_EQ(app.Skor.Items(0).SkorDibobot, 1e20);
}

}  // namespace
}  // namespace nilara
