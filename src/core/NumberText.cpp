#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nilara {

namespace {

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Adds one unit to the last digit of a digit string ("199" -> "200",
// "99" -> "100").
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatInt(long long value) {
    return std::to_string(value);
}

std::string FormatCount(long long value, char decimalSeparator) {
    const std::string digits = FormatInt(value);
    const size_t sign = digits.front() == '-' ? 1 : 0;
    const char group = decimalSeparator == ',' ? '.' : ',';
    std::string text = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0) text += group;
        text += digits[i];
    }
    return text;
}

std::string FormatShortest(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FormatFixed(long double value, int width, int decimals, char separator) {
    if (std::isnan(value)) return PadLeft("NAN", width);
    if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);

    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);

    // Whole numbers (every count and score) need no rounding.
    std::string intPart;
    std::string fracPart;
    if (magnitude < 1e18L && magnitude == std::floor(magnitude)) {
        intPart = std::to_string(static_cast<unsigned long long>(magnitude));
        fracPart.assign(decimals, '0');
    } else {
        // Print the exact binary value with many more digits than asked for
        // (to_chars gives exact digits and, unlike printf, ignores the
        // process's locale), then round the digit string: a tie can only be a
        // value with at most four fractional bits, which these digits show
        // exactly, so "5" followed by zeros only is a real half.
        constexpr int kExtra = 80;
        // Room for long double's largest integer part and the digits asked for.
        std::string buffer(4940 + decimals + kExtra, '\0');
        const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                           std::chars_format::fixed, decimals + kExtra);
        const int needed = static_cast<int>(printed.ptr - buffer.data());
        std::string_view all(buffer.data(), needed);
        const auto point = all.find('.');
        intPart = std::string(all.substr(0, point));
        std::string_view fraction = all.substr(point + 1);
        fracPart = std::string(fraction.substr(0, decimals));
        std::string_view rest = fraction.substr(decimals);
        const bool roundUp = !rest.empty() && rest[0] >= '5';
        if (roundUp) {
            std::string digits = intPart + fracPart;
            IncrementDigits(digits);
            intPart = digits.substr(0, digits.size() - decimals);
            fracPart = digits.substr(digits.size() - decimals);
        }
    }

    // A value below zero keeps its sign even when it rounds to zero
    // ("-0.000"): a shown zero would claim a coefficient that was not found.
    std::string text = (negative && magnitude > 0) ? "-" : "";
    text += intPart;
    if (decimals > 0) {
        text += separator;
        text += fracPart;
    }
    return PadLeft(std::move(text), width);
}

std::string FormatGeneral(long double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    const bool negative = value < 0;
    const long double magnitude = std::fabs(value);
    std::string out = negative ? "-" : "";

    // Whole numbers below 1e15 are common (scores, counts) and exact.
    if (magnitude < 1e15L && magnitude == std::floor(magnitude)) {
        return out + std::to_string(static_cast<unsigned long long>(magnitude));
    }

    // 15 significant digits, rounded, and the decimal exponent after rounding.
    char buffer[64];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    std::string_view text(buffer, printed.ptr - buffer);
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += separator;
            out.append(-exponent - 1, '0');
            out += digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits;
            out.append(exponent + 1 - digits.size(), '0');
        } else {
            out += digits.substr(0, exponent + 1);
            out += separator;
            out += digits.substr(exponent + 1);
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += separator;
        out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == 's' || pattern[i + 1] == 'd') && next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    std::string_view digits = text;
    const bool plus = digits[0] == '+';
    if (plus) digits.remove_prefix(1);
    // One sign at most: from_chars would still take the "-" of "+-1".
    if (digits.empty() || digits[0] == '+' || (plus && digits[0] == '-')) return false;
    int parsed = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

bool ParseDecimal(std::string_view text, long double& value) {
    // Validate the grammar first: from_chars would also take "inf", "nan"
    // and hexadecimal forms.
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++mantissaDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;

    std::string_view body = text;
    if (body[0] == '+') body.remove_prefix(1);
    long double parsed = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), parsed);
    if (ec != std::errc() || ptr != body.data() + body.size()) return false;
    value = parsed;
    return true;
}

bool ParseWholeNumber(std::string_view text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text[0] == '-' && text.size() > 1 && text[1] == '+') return false;
    return ParseInt(text, value);
}

}  // namespace nilara
