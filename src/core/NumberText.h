// All number text shown to the user or written to a project file is made
// here: "%d", the fixed formats "%4.0f" / "%4.2f" / "%4.3f" with halves
// rounded away from zero, the general notation, NaN as "NAN", and parsing.
// The decimal separator is the caller's choice ("." in files, the user's
// locale on screen).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace nilara {

// "%d".
std::string FormatInt(long long value);

// A count with its digits grouped by three, as a reader of that decimal
// separator writes it: "98.111" beside a decimal comma, "98,111" beside a
// decimal point.
std::string FormatCount(long long value, char decimalSeparator);

// "%<width>.<decimals>f": the exact binary value rounded to `decimals`
// places, a value exactly halfway rounded away from zero (3.125 -> 3.13,
// -3.125 -> -3.13), padded on the left with spaces to `width`. NaN gives
// "NAN" right-aligned in the width.
std::string FormatFixed(long double value, int width, int decimals, char separator = '.');

// General notation: at most 15 significant digits, trailing zeros and a
// trailing separator dropped; fixed for magnitudes from 0.0001 up to below
// 1e15 (and zero), otherwise one digit, the further digits, "E", a "-" only
// for a negative exponent and the exponent without leading zeros.
std::string FormatGeneral(long double value, char separator = '.');

// The shortest text that reads back as the same double, "." as separator
// (std::to_chars): for files meant for other programs (CSV).
std::string FormatShortest(double value);

// Replaces each "%s" or "%d" of `pattern`, in order, with the next argument.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);
inline std::string FormatMessage(std::string_view pattern, std::string_view arg) {
    return FormatMessage(pattern, {arg});
}

// A decimal integer: optional sign, digits, no blanks, within 32 bits.
bool ParseInt(std::string_view text, int& value);

// A decimal number with "." as separator and an optional exponent
// ("-1.5", "7", "2.5E-5"); no blanks, no "inf" or "nan".
bool ParseDecimal(std::string_view text, long double& value);

// True when the text is a whole number as the dialogs accept it: optional
// sign, digits, within 32 bits, surrounding blanks allowed.
bool ParseWholeNumber(std::string_view text, int& value);

}  // namespace nilara
