// The errors a load reports: bad values, misplaced elements, broken XML, and
// counts that no save of the program writes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::kFooter;
using testing_support::kHeader;
using testing_support::kMentah;
using testing_support::kSkor;
using testing_support::LoadText;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

using testing_support::LoadError;

// The valid project with one piece of text replaced.
struct BrokenCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadErrorMessage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(LoadErrorMessage, NamesTheProblem) {
    const BrokenCase& c = GetParam();
    EXPECT_EQ(LoadError(Replace(ValidProject(), c.from, c.to)), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadErrorMessage,
    ::testing::Values(
        BrokenCase{"NotAnInteger", "<JumSubyek>2<", "<JumSubyek>abc<",
                   "'abc' is not a valid integer value"},
        BrokenCase{"IntegerBeyond32Bits", "<JumBetul>2<", "<JumBetul>2147483648<",
                   "'2147483648' is not a valid integer value"},
        BrokenCase{"IntegerWithPoint", "<JumPilihan>3<", "<JumPilihan>3.0<",
                   "'3.0' is not a valid integer value"},
        BrokenCase{"BlankInteger", "<JumButir>2<", "<JumButir>  <",
                   "'' is not a valid integer value"},
        BrokenCase{"NoJumItem", "<Jawaban><JumItem>2</JumItem>", "<Jawaban>",
                   "'' is not a valid integer value"},
        BrokenCase{"NoDataMentah", kMentah.data(), "", "'' is not a valid integer value"},
        BrokenCase{"NoDataSkor", kSkor.data(), "", "'' is not a valid floating point value"},
        BrokenCase{"CommaAsSeparator", "<Rata2>1<", "<Rata2>1,5<",
                   "'1,5' is not a valid floating point value"},
        BrokenCase{"InfinityWord", "<SD>1.4142135623731<", "<SD>INF<",
                   "'INF' is not a valid floating point value"},
        BrokenCase{"EmptyDecimalInRow", "<SkorDibobot>0</SkorDibobot>", "<SkorDibobot/>",
                   "'' is not a valid floating point value"},
        BrokenCase{"NotABoolean", "<IsNeedRecalc>0<", "<IsNeedRecalc>x<",
                   "'x' is not a valid boolean value"},
        BrokenCase{"EmptyBoolean", "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor>",
                   "<IsUrutkanBerdSkor/>", "'' is not a valid boolean value"},
        BrokenCase{"ValueHoldsElement", "<JumButir>2</JumButir>", "<JumButir><n>2</n></JumButir>",
                   "Element does not contain a single text node"},
        BrokenCase{"TextHoldsElement", "<Jwb>b*</Jwb>", "<Jwb>b<i/>*</Jwb>",
                   "Element does not contain a single text node"},
        // Files that claim more than they hold, or counts the program never
        // writes, are refused before anything is allocated for them.
        BrokenCase{"FewerRawRowsThanJumItem", "<Jawaban><JumItem>2<", "<Jawaban><JumItem>3<",
                   "Berkas rusak: bagian Data_Mentah hanya memuat 2 baris Subyek, "
                   "padahal JumItem = 3"},
        BrokenCase{"FewerScoreRowsThanJumItem", "<Skor><JumItem>2<", "<Skor><JumItem>3<",
                   "Berkas rusak: bagian Data_Skor hanya memuat 2 baris Subyek, "
                   "padahal JumItem = 3"},
        BrokenCase{"NoRowsAtAll",
                   "<Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek>"
                   "<Subyek><Nama>Budi</Nama><Jwb>b*</Jwb></Subyek>",
                   "",
                   "Berkas rusak: bagian Data_Mentah hanya memuat 0 baris Subyek, "
                   "padahal JumItem = 2"},
        BrokenCase{"HugeJumItem", "<Jawaban><JumItem>2<", "<Jawaban><JumItem>2000000000<",
                   "Berkas rusak: bagian Data_Mentah hanya memuat 2 baris Subyek, "
                   "padahal JumItem = 2000000000"},
        BrokenCase{"NegativeJumSubyek", "<JumSubyek>2<", "<JumSubyek>-1<",
                   "Berkas rusak: nilai JumSubyek tidak boleh negatif (-1)"},
        BrokenCase{"NegativeJumItem", "<Skor><JumItem>2<", "<Skor><JumItem>-5<",
                   "Berkas rusak: nilai JumItem tidak boleh negatif (-5)"},
        BrokenCase{"NegativeScoreJumButir", "</IsUrutkanBerdSkor><JumButir>2<",
                   "</IsUrutkanBerdSkor><JumButir>-2<",
                   "Berkas rusak: nilai JumButir tidak boleh negatif (-2)"},
        BrokenCase{"NoOptions", "<JumPilihan>3<", "<JumPilihan>0<",
                   "Berkas rusak: JumPilihan harus antara 1 sampai dengan 5 (0)"},
        BrokenCase{"SixOptions", "<JumPilihan>3<", "<JumPilihan>6<",
                   "Berkas rusak: JumPilihan harus antara 1 sampai dengan 5 (6)"},
        BrokenCase{"TooManyItems", "<JumButir>2<", "<JumButir>1001<",
                   "Berkas terlalu besar: nilai JumButir (1001) melebihi batas 1000"},
        BrokenCase{"TooManySubjects", "<JumSubyek>2<", "<JumSubyek>10000001<",
                   "Berkas terlalu besar: nilai JumSubyek (10000001) melebihi batas 10000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadError, AcceptsCountsAtTheirLimits) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"<JumPilihan>3<", "<JumPilihan>1<"},
                          {"<JumPilihan>3<", "<JumPilihan>5<"},
                          {"<JumButir>2<", "<JumButir>1000<"},
                          {"<JumSubyek>2<", "<JumSubyek>10000000<"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ScratchDir dir;
        AppObjects app;
        EXPECT_NO_THROW(LoadText(app, dir, Replace(ValidProject(), c.from, c.to)));
    }
}

// Not well-formed XML: the parser's reason, "Line: n" and the first 40
// characters of the offending line, each on its own line.
struct ParseCase {
    const char* name;
    const char* content;
    const char* message;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadParseError : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LoadParseError, ShowsReasonLineAndText) {
    EXPECT_EQ(LoadError(GetParam().content), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadParseError,
    ::testing::Values(
        ParseCase{"MismatchOnALongLine",
                  "<?xml version=\"1.0\"?>\n<NILARA file_version=\"4.0.1\">\n"
                  "<Data_Mentah><Kunci>abc</Kuncx>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n</NILARA>\n",
                  "Start-end tags mismatch\nLine: 3\n<Data_Mentah><Kunci>abc</Kuncx>xxxxxxxxx"},
        // The mismatch lies past column 40: the text still starts at the
        // line's beginning.
        ParseCase{"MismatchFarIntoTheLine",
                  "<?xml version=\"1.0\"?><NILARA>\n<Data_Mentah><Kunci>"
                  "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy</Kuncx>\n",
                  "Start-end tags mismatch\nLine: 2\n<Data_Mentah><Kunci>yyyyyyyyyyyyyyyyyyyy"},
        ParseCase{"UnquotedAttributeOnAShortCrLfLine",
                  "<?xml version=\"1.0\"?>\r\n<NILARA file_version=4.0.1>\r\n</NILARA>\r\n",
                  "Error parsing element attribute\nLine: 2\n<NILARA file_version=4.0.1>"},
        ParseCase{"EmptyFile", "", "No document element found\nLine: 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadError, UnreadableFileGivesTheSystemReason) {
    ScratchDir dir;
    AppObjects app;
    try {
        app.Engine.Load(dir.File("missing.nlr"));
        FAIL() << "loaded a missing file";
    } catch (const NilaraError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("No such file or directory\nLine: ", 0), 0u)
            << e.what();
    }
}

// A long list is read in two halves side by side: what loads, and which
// error is reported, must be what a reading in order gives.
struct LongListCase {
    const char* name;
    std::map<int, std::string> badJumBetul;  // row -> text of its JumBetul
    int claimed;                             // JumItem of the list
    bool badMentah;                          // a bad value in the first section too
    const char* message;                     // "" when the file loads
};

void PrintTo(const LongListCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kLongRows = 10000;

// The valid project's answers with a score list of kLongRows rows.
std::string LongScoreList(const LongListCase& c) {
    std::string rows;
    for (int i = 0; i < kLongRows; ++i) {
        const auto bad = c.badJumBetul.find(i);
        rows += "<Subyek><Nama>s" + std::to_string(i) +
                "</Nama><SkorButir>1-</SkorButir><SkorAkhir>1</SkorAkhir>"
                "<SkorDibobot>1</SkorDibobot><UrutanAwal>" +
                std::to_string(i) + "</UrutanAwal><JumBetul>" +
                (bad == c.badJumBetul.end() ? "1" : bad->second) +
                "</JumBetul><JumSalah>1</JumSalah><JumBlank>0</JumBlank></Subyek>";
    }
    std::string mentah(kMentah);
    if (c.badMentah) mentah = Replace(mentah, "<JumButir>2<", "<JumButir>abc<");
    return std::string(kHeader) + mentah +
           "<Data_Skor><Rata2>1</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor>"
           "<JumButir>2</JumButir><BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah>"
           "<Skor><JumItem>" +
           std::to_string(c.claimed) + "</JumItem>" + rows + "</Skor></Data_Skor>" +
           std::string(kFooter);
}

class LoadLongList : public ::testing::TestWithParam<LongListCase> {};

TEST_P(LoadLongList, ReadsAndFailsAsInOrder) {
    const LongListCase& c = GetParam();
    const std::string doc = LongScoreList(c);
    if (*c.message) {
        EXPECT_EQ(LoadError(doc), c.message);
        return;
    }
    ScratchDir dir;
    AppObjects app;
    LoadText(app, dir, doc);
    ASSERT_EQ(app.Skor.Count(), c.claimed);
    for (int i = 0; i < c.claimed; ++i) {
        ASSERT_EQ(app.Skor.Items(i).Nama, "s" + std::to_string(i));
        ASSERT_EQ(app.Skor.Items(i).UrutanAwal, i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadLongList,
    ::testing::Values(LongListCase{"AllRowsInOrder", {}, kLongRows, false, ""},
                      LongListCase{"FewerClaimedThanHeld", {{9999, "late"}}, 9000, false, ""},
                      LongListCase{"LateHalfOnly",
                                   {{9000, "late"}},
                                   kLongRows,
                                   false,
                                   "'late' is not a valid integer value"},
                      LongListCase{"EarlyBeforeLate",
                                   {{100, "early"}, {9000, "late"}},
                                   kLongRows,
                                   false,
                                   "'early' is not a valid integer value"},
                      LongListCase{"FirstOfTheLateHalf",
                                   {{6000, "first"}, {9000, "second"}},
                                   kLongRows,
                                   false,
                                   "'first' is not a valid integer value"},
                      LongListCase{"BadRowBeforeTooFewRows",
                                   {{9000, "late"}},
                                   kLongRows + 5,
                                   false,
                                   "'late' is not a valid integer value"},
                      LongListCase{
                          "TooFewRows",
                          {},
                          kLongRows + 5,
                          false,
                          "Berkas rusak: bagian Data_Skor hanya memuat 10000 baris Subyek, "
                          "padahal JumItem = 10005"},
                      LongListCase{"FirstSectionFirst",
                                   {{9000, "late"}},
                                   kLongRows,
                                   true,
                                   "'abc' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nilara
