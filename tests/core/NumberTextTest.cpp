/*
 * Checks the text forms of numbers and the strict number parsers. FormatFixed and FormatGeneral
 * are checked table-driven through gtest value parameters, with a PrintTo overload naming each
 * case in failure output. ParseInt, ParseDecimal and ParseWholeNumber are each given texts that
 * must be accepted with their values and texts that must be refused. FormatMessage is checked for
 * placeholder filling.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <ostream>

#include "core/NumberText.h"

namespace nilara {
namespace {

// A long double quiet NaN; FormatFixed must write it as "NAN".
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

struct FixedCase {
    long double value;
    int width;
    int decimals;
    char separator;
    const char* text;
};

// gtest finds this overload to name a failing case as its value with a printf-like spec, e.g.
// "3.125 %4.2f".
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << static_cast<double>(c.value) << " %" << c.width << "." << c.decimals << "f";
}

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, RoundsTheExactBinaryValueHalvesAwayFromZero) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals, c.separator), c.text);
}

// 3.125 is exact in binary, so it is a true half and becomes 3.13, while 1.005 is stored just
// below its half and becomes 1.00. With width 4 and no decimals, 99.5 carries through both digits
// to " 100".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    testing::Values(
        // Exact halves go away from zero, on both sides and for every width.
        FixedCase{3.125L, 4, 2, '.', "3.13"}, FixedCase{-3.125L, 4, 2, '.', "-3.13"},
        FixedCase{0.125L, 4, 2, '.', "0.13"}, FixedCase{-0.125L, 4, 2, '.', "-0.13"},
        FixedCase{2.5L, 4, 0, '.', "   3"}, FixedCase{-2.5L, 4, 0, '.', "  -3"},
        FixedCase{0.5L, 4, 0, '.', "   1"}, FixedCase{-0.5L, 4, 0, '.', "  -1"},
        FixedCase{0.0625L, 4, 3, '.', "0.063"}, FixedCase{9.9375L, 4, 3, '.', "9.938"},
        // A carry that runs through every digit.
        FixedCase{99.5L, 4, 0, '.', " 100"}, FixedCase{0.9999, 4, 2, '.', "1.00"},
        // Decimal literals that are not exact halves in binary: 1.005 and 2.675
        // are stored just below the half, 3/40 in extended precision just above
        // it, the double nearest 0.075 just below it.
        FixedCase{1.005, 4, 2, '.', "1.00"}, FixedCase{2.675, 4, 2, '.', "2.67"},
        FixedCase{3.0L / 40.0L, 4, 2, '.', "0.08"}, FixedCase{0.075, 4, 2, '.', "0.07"},
        FixedCase{100.0 / 3.0, 4, 2, '.', "33.33"}, FixedCase{200.0 / 3.0, 4, 2, '.', "66.67"},
        // The width is a minimum, filled with leading spaces.
        FixedCase{0.0L, 4, 2, '.', "0.00"}, FixedCase{12.5L, 4, 2, '.', "12.50"},
        FixedCase{100.0L, 4, 2, '.', "100.00"}, FixedCase{7.0L, 6, 3, '.', " 7.000"},
        FixedCase{7.0L, 4, 0, '.', "   7"}, FixedCase{-7.0L, 4, 0, '.', "  -7"},
        // Below zero keeps its sign even when it rounds to zero; -0.0 has none.
        FixedCase{-0.000129L, 6, 3, ',', "-0,000"}, FixedCase{-0.0008L, 4, 2, '.', "-0.00"},
        FixedCase{-0.4L, 4, 0, '.', "  -0"}, FixedCase{-0.0L, 4, 2, '.', "0.00"},
        // The caller's separator.
        FixedCase{3.5L, 4, 2, ',', "3,50"}, FixedCase{-3.125L, 4, 2, ',', "-3,13"},
        // NaN is "NAN", right-aligned in the width.
        FixedCase{kNan, 4, 2, '.', " NAN"}, FixedCase{kNan, 4, 0, '.', " NAN"},
        FixedCase{kNan, 6, 3, '.', "   NAN"}, FixedCase{kNan, 2, 2, '.', "NAN"}));

struct GeneralCase {
    long double value;
    char separator;
    const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << c.text;
}

class FormatGeneralTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, WritesFifteenSignificantDigitsFixedOrScientific) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text);
}

// Trailing zeros are dropped, and the exponent is written after "E" with no plus sign and no
// leading zeros. For example, 999999999999999.875 rounds at 15 digits to 1000000000000000, which
// reaches 1e15 and so is written "1E15".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneralTest,
    testing::Values(GeneralCase{7.0L, '.', "7"}, GeneralCase{-7.0L, '.', "-7"},
                    GeneralCase{0.0L, '.', "0"}, GeneralCase{3.5L, '.', "3.5"},
                    GeneralCase{3.5L, ',', "3,5"}, GeneralCase{-0.25L, '.', "-0.25"},
                    GeneralCase{0.1, '.', "0.1"}, GeneralCase{123456.789, '.', "123456.789"},
                    GeneralCase{12.5L, ',', "12,5"},
                    // Fifteen significant digits, the last one rounded.
                    GeneralCase{19.0L / 3.0L, '.', "6.33333333333333"},
                    GeneralCase{19.0 / 3.0, '.', "6.33333333333333"},
                    GeneralCase{-19.0L / 3.0L, '.', "-6.33333333333333"},
                    GeneralCase{2.0L / 3.0L, '.', "0.666666666666667"},
                    // Fixed notation up to below 1e15, scientific from there on; rounding
                    // to 15 digits can carry a value across the limit.
                    GeneralCase{999999999999999.0L, '.', "999999999999999"},
                    GeneralCase{999999999999999.875L, '.', "1E15"}, GeneralCase{1e15L, '.', "1E15"},
                    GeneralCase{1.5e20L, '.', "1.5E20"}, GeneralCase{1.5e20L, ',', "1,5E20"},
                    GeneralCase{12345678901234567.0L, '.', "1.23456789012346E16"},
                    // Fixed down to 0.0001, scientific below it, "-" only for a negative
                    // exponent.
                    GeneralCase{0.0001L, '.', "0.0001"}, GeneralCase{0.000123L, '.', "0.000123"},
                    GeneralCase{0.00001L, '.', "1E-5"}, GeneralCase{1.5e-5L, '.', "1.5E-5"},
                    GeneralCase{-1.5e-5L, '.', "-1.5E-5"}, GeneralCase{1e-20L, '.', "1E-20"}));

TEST(NumberTextTest, ParseIntAcceptsOnlyASignedDecimalWithin32Bits) {
    const struct {
        const char* text;
        int value;
    } accepted[] = {{"0", 0},   {"42", 42},
                    {"-7", -7}, {"+5", 5},
                    {"007", 7}, {"2147483647", INT_MAX},
                    {"-0", 0},  {"-2147483648", INT_MIN}};
    for (const auto& c : accepted) {
        // Starting from 12345 shows that the value is overwritten, not left as it was.
        int value = 12345;
        EXPECT_TRUE(ParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Refused: blanks at either end, a sign alone or doubled, values one past INT_MAX or INT_MIN,
    // and decimal, exponent or hex forms.
    for (const char* text : {"", "+", "-", "2147483648", "-2147483649", " 1", "1 ", "1.0", "1e3",
                             "0x10", "++1", "+-1", "--1", "-+1", "12a", "a"}) {
        int value = 0;
        EXPECT_FALSE(ParseInt(text, value)) << '"' << text << '"';
    }
}

TEST(NumberTextTest, ParseDecimalAcceptsPointAndExponentOnly) {
    const struct {
        const char* text;
        long double value;
    } accepted[] = {{"7", 7.0L},
                    {"-1.5", -1.5L},
                    {"+2.25", 2.25L},
                    {"2.5E-5", 2.5e-5L},
                    {"1e3", 1000.0L},
                    {"0", 0.0L},
                    {"6.33333333333333", 6.33333333333333L}};
    for (const auto& c : accepted) {
        long double value = -1;
        EXPECT_TRUE(ParseDecimal(c.text, value)) << c.text;
        // An exact comparison: the parse must give the same long double as the compiler gives the
        // literal.
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char* text :
         {"",    ".",   "-",     "+",   "e5", "1e", "1e+",   "1.5E", "inf", "-inf",
          "nan", "NAN", "0x1p3", "1,5", " 1", "1 ", "1.2.3", "--1",  "+-1", "1e5000"}) {
        long double value = 0;
        EXPECT_FALSE(ParseDecimal(text, value)) << '"' << text << '"';
    }
}

TEST(NumberTextTest, ParseWholeNumberAllowsSurroundingBlanksOnly) {
    const struct {
        const char* text;
        int value;
    } accepted[] = {{" 12 ", 12}, {"\t-3", -3}, {"+4", 4}, {"5", 5}};
    for (const auto& c : accepted) {
        int value = 0;
        EXPECT_TRUE(ParseWholeNumber(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Blanks, including a tab, are trimmed only around the number; a blank inside it, a decimal
    // point and 3000000000, beyond int, are refused.
    for (const char* text : {"", "   ", "1 2", "-+1", "+-1", "12.0", "- 1", "3000000000"}) {
        int value = 0;
        EXPECT_FALSE(ParseWholeNumber(text, value)) << '"' << text << '"';
    }
}

TEST(NumberTextTest, FormatMessageFillsPlaceholdersInOrder) {
    // "%s" and "%d" are filled in order from one argument or from a braced list of them.
    EXPECT_EQ(FormatMessage("List index out of bounds (%d)", "4"), "List index out of bounds (4)");
    EXPECT_EQ(FormatMessage("'%s' is not a valid integer value", ""),
              "'' is not a valid integer value");
    EXPECT_EQ(FormatMessage("%s / %d", {"a", "7"}), "a / 7");
    // A placeholder without an argument stays as it is.
    EXPECT_EQ(FormatMessage("%s and %d", "x"), "x and %d");
}

}  // namespace
}  // namespace nilara
