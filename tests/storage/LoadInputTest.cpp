// What a load accepts from outside: only regular files, the file's declared
// encoding, valid bytes, values a save can write back, names that XML 1.0 can
// carry, short echoes of bad values, and documents not made mostly of nodes
// the program never reads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::kHeader;
using testing_support::LoadText;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;

using testing_support::LoadError;

// The valid project with a new declaration and one replacement.
std::string Project(std::string_view declaration, std::string_view from = "",
                    std::string_view to = "") {
    std::string doc = ValidProject().substr(kHeader.find("<NILARA"));
    if (!from.empty()) doc = Replace(doc, from, to);
    return std::string(declaration) + "\n" + doc;
}

struct RefusedCase {
    const char* name;
    std::string doc;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LoadRefuses, WithItsMessage) {
    EXPECT_EQ(LoadError(GetParam().doc), GetParam().message);
}

const std::string kDigits(100000, '7');

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadRefuses,
    ::testing::Values(
        // A double cannot hold them: a save would write "INF".
        RefusedCase{"ScoreBeyondDouble",
                    Replace(ValidProject(), "<SkorAkhir>2<", "<SkorAkhir>1E400<"),
                    "'1E400' is not a valid floating point value"},
        RefusedCase{"WeightedScoreBeyondDouble",
                    Replace(ValidProject(), "<SkorDibobot>0<", "<SkorDibobot>-2E308<"),
                    "'-2E308' is not a valid floating point value"},
        RefusedCase{"LongValueEchoedShort",
                    Replace(ValidProject(), "<JumSubyek>2<", "<JumSubyek>" + kDigits + "<"),
                    "'" + kDigits.substr(0, 40) + "...' is not a valid integer value"},
        RefusedCase{"BinaryValueNotEchoed",
                    Replace(ValidProject(), "<IsNeedRecalc>0<", "<IsNeedRecalc>\x01\x7f\xc3\xa9<"),
                    "'??\xc3\xa9' is not a valid boolean value"},
        RefusedCase{"InvalidUtf8WithItsLine",
                    Project("<?xml version=\"1.0\"?>", "<Nama>Budi<", "\n<Nama>B\xe9la\x01<"),
                    "Berkas memuat byte yang tidak sah dalam pengodean UTF-8\nLine: 3\n"
                    "<Nama>B?la?</Nama><Jwb>b*</Jwb></Subyek>"},
        RefusedCase{"SurrogateIsNotUtf8",
                    Project("<?xml version=\"1.0\"?>", "<Nama>Ani<", "<Nama>\xed\xa0\x80<"),
                    "Berkas memuat byte yang tidak sah dalam pengodean UTF-8\nLine: 2\n"
                    "<NILARA file_version=\"4.0.1\"><Data_Menta"},
        RefusedCase{"ByteBeyondAscii",
                    Project("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", "<Nama>Ani<",
                            "<Nama>An\xefi<"),
                    "Berkas memuat byte yang tidak sah dalam pengodean US-ASCII\nLine: 2\n"
                    "<NILARA file_version=\"4.0.1\"><Data_Menta"},
        RefusedCase{"UndefinedWindows1252Byte",
                    Project("<?xml version='1.0' encoding='windows-1252'?>", "<Nama>Ani<",
                            "\n\n<Nama>\x81<"),
                    "Berkas memuat byte yang tidak sah dalam pengodean windows-1252\nLine: 4\n"
                    "<Nama>?</Nama><Jwb>ab</Jwb></Subyek><Sub"},
        RefusedCase{
            "OtherEncoding", Project("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"),
            "Berkas memakai pengodean \"UTF-16\" yang tidak didukung (yang didukung: UTF-8, "
            "ISO-8859-1, windows-1252, US-ASCII)\nLine: 1\n"
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
        // Memory follows the data: unread elements are refused before they
        // are parsed.
        RefusedCase{"MostlyUnreadElements",
                    Replace(ValidProject(), "</NILARA>",
                            [] {
                                std::string junk;
                                for (int i = 0; i < 20000; ++i) junk += "<x/>";
                                return junk + "</NILARA>";
                            }()),
                    "Berkas ditolak: memuat 20001 elemen, atribut atau teks yang tidak dibaca "
                    "program, jauh lebih banyak daripada datanya (42 elemen)"},
        RefusedCase{"MostlyAttributes",
                    Replace(ValidProject(), "<Kunci>",
                            [] {
                                std::string junk = "<Kunci";
                                for (int i = 0; i < 10100; ++i)
                                    junk += " a" + std::to_string(i) + "=''";
                                return junk + ">";
                            }()),
                    "Berkas ditolak: memuat 10101 elemen, atribut atau teks yang tidak dibaca "
                    "program, jauh lebih banyak daripada datanya (42 elemen)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadInput, ParseErrorOfAHugeLineShowsFortyCharacters) {
    const std::string line(1 << 20, 'z');
    EXPECT_EQ(LoadError("<?xml version=\"1.0\"?>\n<NILARA>" + line + "</NILAR>\n"),
              "Start-end tags mismatch\nLine: 2\n<NILARA>" + line.substr(0, 32));
}

struct AcceptedCase {
    const char* name;
    std::string doc;
    const char* firstName;
    const char* firstAnswers;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(LoadAccepts, ReadsTheNameAsText) {
    ScratchDir dir;
    AppObjects app;
    ASSERT_NO_THROW(LoadText(app, dir, GetParam().doc));
    EXPECT_EQ(app.Mentah.Items(0).Nama, GetParam().firstName);
    EXPECT_EQ(app.Mentah.Items(0).Jwb, GetParam().firstAnswers);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadAccepts,
    ::testing::Values(
        AcceptedCase{"Latin1",
                     Project("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<Nama>Ani<",
                             "<Nama>An\xefi \xe9<"),
                     "An\xc3\xafi \xc3\xa9", "ab"},
        AcceptedCase{"Windows1252",
                     Project("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>", "<Nama>Ani<",
                             "<Nama>\x80\x93\xe9<"),
                     "\xe2\x82\xac\xe2\x80\x9c\xc3\xa9", "ab"},  // 0x93 is a left quote
        AcceptedCase{"Utf8AnyCase",
                     Project("<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Nama>Ani<",
                             "<Nama>An\xc3\xafi<"),
                     "An\xc3\xafi", "ab"},
        // Characters XML 1.0 cannot carry are dropped, tabs and line breaks
        // in a name become spaces.
        AcceptedCase{
            "NameWithControlsAndBreaks",
            Replace(ValidProject(), "<Nama>Ani<", "<Nama>A&#1;n&#9;i&#10;x&#13;y\xef\xbf\xbf<"),
            "An i x y", "ab"},
        AcceptedCase{"AnswersWithControls", Replace(ValidProject(), "<Jwb>ab<", "<Jwb>a&#2;b<"),
                     "Ani", "ab"},
        AcceptedCase{"AFewUnreadElements",
                     Replace(ValidProject(), "<Kunci>", "<Catatan a='1'>x<b/>y</Catatan><Kunci>"),
                     "Ani", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadInput, RefusesWhatIsNotARegularFileAtOnce) {
    ScratchDir dir;
    const std::string fifo = dir.File("p.nlr");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {fifo, "\"" + fifo + "\" bukan berkas biasa, melainkan FIFO (pipa bernama)"},
        {"/dev/null", "\"/dev/null\" bukan berkas biasa, melainkan perangkat karakter"},
        {"/dev/zero", "\"/dev/zero\" bukan berkas biasa, melainkan perangkat karakter"},
    };
    for (const auto& c : cases) {
        AppObjects app;
        try {
            app.Engine.Load(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const NilaraError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace nilara
