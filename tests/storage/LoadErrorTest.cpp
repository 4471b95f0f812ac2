// The errors a load reports: bad values, misplaced elements, broken XML, and
// counts that no save of the program writes.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "report/AppObjects.h"
#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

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

}  // namespace
}  // namespace nilara
