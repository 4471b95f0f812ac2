// What one cell holds, for finding the layout and for coding the answers:
// option letters in either case, digits 1-9 for a, b, c ..., a blank (empty,
// "-", ".", "*" or spaces), a multiple mark ("AB", "A,B", "A;B") or else a
// number or text.
#pragma once

#include <string_view>

namespace nilara {

enum class CellClass { Empty, Blank, Letter, Digit, Multiple, Number, Text };

// A cell's text without the white space around it.
std::string_view TrimCell(std::string_view text);

CellClass Classify(std::string_view cell);

// A cell that may stand in an item column.
inline bool AnswerLike(CellClass c) {
    return c == CellClass::Empty || c == CellClass::Blank || c == CellClass::Letter ||
           c == CellClass::Digit || c == CellClass::Multiple;
}

struct CodedAnswer {
    enum Kind { Answer, Blank, Multiple, Invalid } What = Invalid;
    char Letter = '*';  // lower case for an answer
};

// Codes one answer cell of letters or digits. Letters beyond 'z' or words
// are invalid; whether a letter lies within the options is the caller's
// check.
CodedAnswer CodeAnswer(std::string_view cell);

// True for a label that marks the key's row: "KUNCI", "Kunci Jawaban",
// "KEY", "ANSWER KEY" in any case.
bool IsKeyLabel(std::string_view cell);

// ASCII lower case of a text, for comparing labels and option texts.
std::string_view FoldInto(std::string_view text, char* buffer, size_t size);

}  // namespace nilara
