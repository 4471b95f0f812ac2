// How a load finds its values: by name among an element's children, the
// first of a name winning, rows by stepping from the first Subyek to each
// next element, whatever stands around them.
#include <gtest/gtest.h>

#include <memory>

#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::Describe;
using testing_support::kFooter;
using testing_support::kHeader;
using testing_support::kSkor;
using testing_support::LoadText;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;

TEST(LoadLookup, ReadsEveryFieldReplacingWhatWasHeld) {
    ScratchDir dir;
    AppObjects app;
    app.Mentah.Kunci = "zzz";
    app.Mentah.JumPilihan = 5;
    app.Mentah.MarkChanged();
    for (int i = 0; i < 3; ++i) app.Mentah.AddJawaban("", "");
    app.Skor.BobotBetul = 9;
    app.Skor.IsUrutkanBerdSkor = true;
    app.Skor.AddItem(SubjectScore());

    LoadText(app, dir, ValidProject());

    const TDataMentah& m = app.Mentah;
    EXPECT_EQ(m.Kunci, "ab");
    EXPECT_EQ(m.JumSubyek, 2);
    EXPECT_EQ(m.JumButir, 2);
    EXPECT_EQ(m.JumPilihan, 3);
    EXPECT_FALSE(m.IsNeedRecalc);
    EXPECT_FALSE(m.IsModified());
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Items(0).Nama, "Ani");
    EXPECT_EQ(m.Items(0).Jwb, "ab");
    EXPECT_EQ(m.Items(1).Nama, "Budi");
    EXPECT_EQ(m.Items(1).Jwb, "b*");

    const TDataSkor& s = app.Skor;
    EXPECT_EQ(s.Rata2, 1.0L);
    EXPECT_EQ(s.SD, 1.4142135623731L);
    EXPECT_FALSE(s.IsUrutkanBerdSkor);
    EXPECT_EQ(s.JumButir, 2);
    EXPECT_EQ(s.BobotBetul, 1);
    EXPECT_EQ(s.BobotSalah, 0);
    ASSERT_EQ(s.Count(), 2);
    const SubjectScore budi = s.Items(1);
    EXPECT_EQ(s.Items(0).Nama, "Ani");
    EXPECT_EQ(s.Items(0).SkorButir, "11");
    EXPECT_EQ(s.Items(0).SkorAkhir, 2);
    EXPECT_EQ(budi.Nama, "Budi");
    EXPECT_EQ(budi.SkorButir, "-*");
    EXPECT_EQ(budi.SkorAkhir, 0);
    EXPECT_EQ(budi.SkorDibobot, 0);
    EXPECT_EQ(budi.UrutanAwal, 1);
    EXPECT_EQ(budi.JumBetul, 0);
    EXPECT_EQ(budi.JumSalah, 1);
    EXPECT_EQ(budi.JumBlank, 1);
}

// Variants of the valid project that must load exactly as it does.
struct SameLoadCase {
    const char* name;
    std::string (*make)();
};

void PrintTo(const SameLoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadLookupSameAsValid : public ::testing::TestWithParam<SameLoadCase> {};

TEST_P(LoadLookupSameAsValid, LoadsTheSameData) {
    ScratchDir dir;
    AppObjects expected, app;
    LoadText(expected, dir, ValidProject());
    LoadText(app, dir, GetParam().make());
    EXPECT_EQ(Describe(app), Describe(expected));
}

std::string OtherRootAndNoDeclaration() {
    std::string doc = Replace(ValidProject(), kHeader, R"(<PROYEK versi="9" lain="x">)");
    return Replace(doc, kFooter, "</PROYEK>");
}

std::string ExtraElements() {
    std::string doc = ValidProject();
    // Kunci nested one level deeper is not the section's Kunci.
    doc = Replace(doc, "<Data_Mentah>",
                  "<Catatan>x</Catatan><Data_Mentah><Lain><Kunci>zz</Kunci></Lain>");
    doc = Replace(doc, "<Subyek><Nama>Ani", "<Subyek><Umur>17</Umur><Nama>Ani");
    return Replace(doc, "<Skor>", "<Skor><Catatan/>");
}

std::string OtherOrder() {
    std::string doc = ValidProject();
    // JumItem after the rows: rows are found from the first Subyek on.
    doc = Replace(doc, "<JumItem>2</JumItem><Subyek><Nama>Ani", "<Subyek><Nama>Ani");
    doc = Replace(doc, "<Jwb>b*</Jwb></Subyek>", "<Jwb>b*</Jwb></Subyek><JumItem>2</JumItem>");
    doc = Replace(doc, "<Kunci>ab</Kunci>", "");
    doc = Replace(doc, "</Jawaban>", "</Jawaban><Kunci>ab</Kunci>");
    // The score section before the raw answers.
    doc = Replace(doc, kSkor, "");
    return Replace(doc, "<Data_Mentah>", std::string(kSkor) + "<Data_Mentah>");
}

std::string DuplicatesAfterTheFirst() {
    std::string doc = ValidProject();
    doc = Replace(doc, "<Kunci>ab</Kunci>", "<Kunci>ab</Kunci><Kunci>zz</Kunci>");
    doc = Replace(doc, "<BobotBetul>1</BobotBetul>",
                  "<BobotBetul>1</BobotBetul><BobotBetul>x</BobotBetul>");
    return Replace(doc, "</Data_Mentah>",
                   "</Data_Mentah><Data_Mentah><JumSubyek>x</JumSubyek></Data_Mentah>");
}

std::string NextRowHasAnotherName() {
    std::string doc = Replace(ValidProject(), "</Subyek><Subyek><Nama>Budi",
                              "</Subyek>stray<!--c--><![CDATA[text]]><Baris><Nama>Budi");
    return Replace(doc, "<Jwb>b*</Jwb></Subyek>", "<Jwb>b*</Jwb></Baris>");
}

std::string SurplusRowsIgnored() {
    std::string doc = Replace(ValidProject(), "</Subyek></Jawaban>",
                              "</Subyek><Subyek><Nama>Cici</Nama><Jwb>x</Jwb></Subyek></Jawaban>");
    // Never read, so its bad value does not matter.
    return Replace(doc, "</Subyek></Skor>",
                   "</Subyek><Subyek><SkorAkhir>x</SkorAkhir></Subyek></Skor>");
}

std::string IndentedWithLineBreaks() {
    std::string doc = ValidProject();
    std::string out;
    for (size_t i = 0; i < doc.size(); ++i) {
        out += doc[i];
        if (doc[i] == '>' && i + 1 < doc.size() && doc[i + 1] == '<') out += "\r\n\t ";
    }
    return out;
}

std::string TextInPieces() {
    std::string doc =
        Replace(ValidProject(), "<Kunci>ab</Kunci>", "<Kunci>a<!--x--><?pi?>b</Kunci>");
    doc = Replace(doc, "<Nama>Ani</Nama>", "<Nama><![CDATA[A]]>n&#105;</Nama>");
    return Replace(doc, "<IsNeedRecalc>0</IsNeedRecalc>", "<IsNeedRecalc>False</IsNeedRecalc>");
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadLookupSameAsValid,
    ::testing::Values(SameLoadCase{"OtherRootAndNoDeclaration", OtherRootAndNoDeclaration},
                      SameLoadCase{"ExtraElements", ExtraElements},
                      SameLoadCase{"OtherOrder", OtherOrder},
                      SameLoadCase{"DuplicatesAfterTheFirst", DuplicatesAfterTheFirst},
                      SameLoadCase{"NextRowHasAnotherName", NextRowHasAnotherName},
                      SameLoadCase{"SurplusRowsIgnored", SurplusRowsIgnored},
                      SameLoadCase{"IndentedWithLineBreaks", IndentedWithLineBreaks},
                      SameLoadCase{"TextInPieces", TextInPieces}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadLookup, MissingEmptyOrBlankTextReadsEmpty) {
    std::string doc = Replace(ValidProject(), "<Kunci>ab</Kunci>", "<Kunci> \n\t </Kunci>");
    doc = Replace(doc, "<Nama>Ani</Nama>", "");
    doc = Replace(doc, "<Jwb>b*</Jwb>", "<Jwb>  </Jwb>");
    doc = Replace(doc, "<SkorButir>11</SkorButir>", "<SkorButir/>");
    ScratchDir dir;
    AppObjects app;
    LoadText(app, dir, doc);
    EXPECT_EQ(app.Mentah.Kunci, "");
    ASSERT_EQ(app.Mentah.Count(), 2);
    EXPECT_EQ(app.Mentah.Items(0).Nama, "");
    EXPECT_EQ(app.Mentah.Items(0).Jwb, "ab");
    EXPECT_EQ(app.Mentah.Items(1).Jwb, "");
    ASSERT_EQ(app.Skor.Count(), 2);
    EXPECT_EQ(app.Skor.Items(0).SkorButir, "");
    EXPECT_EQ(app.Skor.Items(0).Nama, "Ani");
}

TEST(LoadLookup, RowCountIsJumItemNotJumSubyekNorTheRowsPresent) {
    struct Case {
        const char* jawabanCount;
        const char* skorCount;
        int mentahRows;
        int skorRows;
    };
    const Case cases[] = {{"0", "0", 0, 0}, {"1", "2", 1, 2}, {"2", "1", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.jawabanCount) + "/" + c.skorCount);
        std::string doc = Replace(ValidProject(), "<Jawaban><JumItem>2<",
                                  std::string("<Jawaban><JumItem>") + c.jawabanCount + "<");
        doc = Replace(doc, "<Skor><JumItem>2<", std::string("<Skor><JumItem>") + c.skorCount + "<");
        ScratchDir dir;
        AppObjects app;
        LoadText(app, dir, doc);
        EXPECT_EQ(app.Mentah.JumSubyek, 2);
        EXPECT_EQ(app.Mentah.Count(), c.mentahRows);
        EXPECT_EQ(app.Skor.Count(), c.skorRows);
        if (c.mentahRows > 0) {
            EXPECT_EQ(app.Mentah.Items(0).Nama, "Ani");
        }
        if (c.skorRows > 0) {
            EXPECT_EQ(app.Skor.Items(0).Nama, "Ani");
        }
    }
}

struct BooleanCase {
    const char* text;
    bool value;
};

void PrintTo(const BooleanCase& c, std::ostream* os) {
    *os << c.text;
}

class LoadBooleanSpellings : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(LoadBooleanSpellings, ReadsNumbersAndWords) {
    ScratchDir dir;
    AppObjects app;
    app.Mentah.IsNeedRecalc = !GetParam().value;
    LoadText(app, dir,
             Replace(ValidProject(), "<IsNeedRecalc>0<",
                     std::string("<IsNeedRecalc>") + GetParam().text + "<"));
    EXPECT_EQ(app.Mentah.IsNeedRecalc, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Storage, LoadBooleanSpellings,
                         ::testing::Values(BooleanCase{"-1", true}, BooleanCase{"1", true},
                                           BooleanCase{"2.5", true}, BooleanCase{"1E2", true},
                                           BooleanCase{"0", false}, BooleanCase{"0.0", false},
                                           BooleanCase{"-0", false}, BooleanCase{"True", true},
                                           BooleanCase{"tRUE", true}, BooleanCase{"FALSE", false},
                                           BooleanCase{"false", false}));

}  // namespace
}  // namespace nilara
