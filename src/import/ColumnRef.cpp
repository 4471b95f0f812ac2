/*
 * Converts between 0-based column indexes and spreadsheet letter names, where letters count like
 * base 26 with no zero digit ("Z" is 26, "AA" 27, before taking one off), up to kLastColumn.
 * ColumnOfLetters does all the parsing: ParseColumn first tries a 1-based number and
 * ColumnOfReference first cuts the leading letters off a cell reference, and both then hand the
 * letters to it.
 */
#include "import/ColumnRef.h"

#include "core/NumberText.h"

namespace nilara {

namespace {

constexpr size_t kLastColumn = 16383;  // "XFD"

}  // namespace

std::string ColumnName(size_t column) {
    std::string name;
    // Each step takes the last letter from (n - 1) % 26 and leaves (n - 1) / 26. For column 27: n
    // = 28 gives 'B', then n = 1 gives 'A', so "AB".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

std::optional<size_t> ColumnOfLetters(std::string_view letters) {
    if (letters.empty() || letters.size() > 3) return std::nullopt;
    size_t n = 0;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c < 'A' || c > 'Z') return std::nullopt;
        n = n * 26 + static_cast<size_t>(c - 'A' + 1);
    }
    // At most three letters give n up to 18278, so this cannot overflow; n is at least 1 here
    // because empty text was turned away.
    if (n - 1 > kLastColumn) return std::nullopt;
    return n - 1;
}

std::optional<size_t> ParseColumn(std::string_view text) {
    int number = 0;
    if (ParseInt(text, number)) {
        // The sign is checked before the cast, so 0 and negative numbers never wrap to a huge
        // column.
        if (number < 1 || static_cast<size_t>(number) - 1 > kLastColumn) return std::nullopt;
        return static_cast<size_t>(number - 1);
    }
    return ColumnOfLetters(text);
}

std::optional<size_t> ColumnOfReference(std::string_view reference) {
    size_t letters = 0;
    while (letters < reference.size() &&
           ((reference[letters] >= 'A' && reference[letters] <= 'Z') ||
            (reference[letters] >= 'a' && reference[letters] <= 'z')))
        ++letters;
    // Only the leading letters are read, so "B12" passes "B". Text with no leading letter passes
    // an empty view and gets nothing.
    return ColumnOfLetters(reference.substr(0, letters));
}

}  // namespace nilara
