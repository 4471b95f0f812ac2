// Strict UTF-8, the XML 1.0 character rule, the name cleaning rule and the
// short echoes of untrusted text.
#include <gtest/gtest.h>

#include <string>

#include "core/Utf8Text.h"

namespace nilara {
namespace {

TEST(Utf8Text, FindsTheFirstInvalidByte) {
    const struct {
        std::string text;
        size_t invalid;
    } cases[] = {
        {"plain", std::string::npos},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", std::string::npos},  // 2, 3 and 4 bytes
        {"ab\xc3", 2},                                                // cut short
        {"a\xc0\x80", 1},                                             // overlong NUL
        {"a\xe0\x80\xaf", 1},                                         // overlong '/'
        {"a\xed\xa0\x80", 1},                                         // a surrogate
        {"a\xf4\x90\x80\x80", 1},                                     // past U+10FFFF
        {"ab\x80", 2},                                                // a lone continuation
        {"\xff", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindInvalidUtf8(c.text), c.invalid) << c.text;
    // Long ASCII runs are skipped a few words at a time: a bad byte, or a
    // valid character across a word's edge, at every place within and past
    // a run of words.
    for (size_t at = 0; at < 76; ++at) {
        std::string text(80, 'a');
        text[at] = '\xff';
        EXPECT_EQ(FindInvalidUtf8(text), at) << at;
        text.replace(at, 1, "\xe2\x82\xac");
        EXPECT_EQ(FindInvalidUtf8(text), std::string::npos) << at;
        text.erase(at + 2, 1);  // the euro sign cut short
        EXPECT_EQ(FindInvalidUtf8(text), at) << at;
    }
}

TEST(Utf8Text, CleanNameKeepsWhatXmlCarriesOnOneLine) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Ani Budi", "Ani Budi"},
        {"S\xc3\xa9ni \xe2\x82\xac", "S\xc3\xa9ni \xe2\x82\xac"},
        {"A\tB\nC\r\nD", "A B C  D"},
        {std::string("A\x01\x1f\0B", 5), "AB"},
        {"A\xef\xbf\xbe\xef\xbf\xbf"
         "B",
         "AB"},  // U+FFFE, U+FFFF
        {"A\xff\xc3"
         "B",
         "AB"},  // invalid bytes
    };
    for (const auto& c : cases) EXPECT_EQ(CleanName(c.in), c.out) << c.in;
    // The answers and the key keep their line breaks but not the rest.
    EXPECT_EQ(XmlCharsOnly("a\tb\x02\r\n"), "a\tb\r\n");
    // A long text that is all plain but for its last character.
    const std::string plain(100, 'x');
    EXPECT_EQ(CleanName(plain + "\t"), plain + " ");
    EXPECT_EQ(XmlCharsOnly(plain + "\x02"), plain);
    EXPECT_EQ(XmlCharsOnly(plain + "\x7f~ "), plain + "\x7f~ ");
    EXPECT_EQ(XmlCharsOnly(plain + "\xc3"), plain);
}

TEST(Utf8Text, EchoIsShortAndPrintable) {
    EXPECT_EQ(EchoText("abc"), "abc");
    EXPECT_EQ(EchoText(std::string(50, '9')), std::string(40, '9') + "...");
    EXPECT_EQ(EchoText(std::string(50, '9'), 40, false), std::string(40, '9'));
    EXPECT_EQ(EchoText("\x01\xff\t\xc3\xa9\x7f"), "??\t\xc3\xa9?");
    // Characters, not bytes: a name is never cut inside a character.
    std::string wide;
    for (int i = 0; i < 45; ++i) wide += "\xc3\xa9";
    EXPECT_EQ(EchoText(wide, 40, false), wide.substr(0, 80));
}

}  // namespace
}  // namespace nilara
