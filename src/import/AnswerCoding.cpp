/*
 * Sorts single sheet cells into classes for finding the layout, and codes answer cells into
 * lower-case option letters using plain ASCII tests. Classify is the looser view that tells item
 * columns from others; CodeAnswer is the strict coder, taking any letter a-z and digits 1-9 as a-i
 * and leaving range checks to its caller. FoldInto and IsKeyLabel compare labels without regard to
 * case.
 */
#include "import/AnswerCoding.h"

#include <string>

#include "core/Utf8Text.h"

namespace nilara {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Option letters a-e or digits 1-5 with optional separators, at least two.
bool IsMultipleMark(std::string_view text) {
    int marks = 0;
    bool letters = false, digits = false;
    for (char c : text) {
        if (c == ',' || c == ';' || c == ' ' || c == '/') continue;
        const char l = Lower(c);
        if (l >= 'a' && l <= 'e')
            letters = true;
        else if (c >= '1' && c <= '5')
            digits = true;
        else
            return false;
        ++marks;
    }
    // Digits alone need a separator, so "12" stays a number while "1,2" and "AB" are multiple
    // marks; letters mixed with digits, as in "A1", are refused.
    const bool separated = text.find_first_of(",;/ ") != std::string_view::npos;
    return marks >= 2 && !(letters && digits) && (letters || separated);
}

bool IsNumber(std::string_view text) {
    // Reads text[0], so text must be non-empty, as it is after Classify's checks. An optional
    // sign, digits and at most one '.' or ',' pass: "-1,5" is a number, while "1.2.3" and a lone
    // "+" are not.
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digit = false, separator = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if ((text[i] == '.' || text[i] == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

std::string_view TrimCell(std::string_view text) {
    return Trim(text, " \t\r\n");
}

CellClass Classify(std::string_view cell) {
    // A zero-length cell is Empty; one holding only white space is Blank.
    if (cell.empty()) return CellClass::Empty;
    const std::string_view text = TrimCell(cell);
    if (text.empty()) return CellClass::Blank;
    if (text.size() == 1) {
        const char c = text[0];
        if (c == '-' || c == '.' || c == '*') return CellClass::Blank;
        // Letters far past any option (L/P for sex, say) are not answers.
        if (Lower(c) >= 'a' && Lower(c) <= 'j') return CellClass::Letter;
        // A lone "0" falls through to Number.
        if (c >= '1' && c <= '9') return CellClass::Digit;
    }
    if (IsMultipleMark(text)) return CellClass::Multiple;
    if (IsNumber(text)) return CellClass::Number;
    return CellClass::Text;
}

CodedAnswer CodeAnswer(std::string_view cell) {
    std::string_view text = cell;
    // A one-byte cell skips trimming, so a lone space reaches the blank test below.
    if (text.size() != 1) text = TrimCell(cell);
    if (text.empty()) return {CodedAnswer::Blank, '*'};
    if (text.size() == 1) {
        const char c = text[0];
        if (IsLetter(c)) return {CodedAnswer::Answer, Lower(c)};
        // Digits map by position: '1' gives 'a', '3' gives 'c', '9' gives 'i'.
        if (c >= '1' && c <= '9') return {CodedAnswer::Answer, static_cast<char>('a' + (c - '1'))};
        if (c == '-' || c == '.' || c == '*' || IsSpace(c)) return {CodedAnswer::Blank, '*'};
        return {CodedAnswer::Invalid, '*'};
    }
    if (IsMultipleMark(text)) return {CodedAnswer::Multiple, '*'};
    return {CodedAnswer::Invalid, '*'};
}

std::string_view FoldInto(std::string_view text, char* buffer, size_t size) {
    if (text.size() > size) text = text.substr(0, size);
    for (size_t i = 0; i < text.size(); ++i) buffer[i] = Lower(text[i]);
    return std::string_view(buffer, text.size());
}

bool IsKeyLabel(std::string_view cell) {
    const std::string_view text = TrimCell(cell);
    // Longer texts cannot match, so FoldInto never truncates here and the 16-byte buffer suffices.
    if (text.size() > 16) return false;
    char buffer[16];
    const std::string_view folded = FoldInto(text, buffer, sizeof buffer);
    std::string single;  // inner runs of spaces as one
    for (char c : folded)
        if (!(c == ' ' && !single.empty() && single.back() == ' ')) single += c;
    return single == "kunci" || single == "kunci jawaban" || single == "key" ||
           single == "answer key";
}

}  // namespace nilara
