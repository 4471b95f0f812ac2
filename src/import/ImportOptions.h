// What the user may tell an import, one struct for nilara-cli and the
// wizard. Reading uses the sheet, encoding, delimiter and fixed ranges; the
// rest steers finding the layout and coding the answers, which may run
// again and again on cells read once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormMap.h"
#include "import/CellGrid.h"
#include "import/ZipArchive.h"

namespace nilara {

// Known layouts. Sheet is also the automatic one ("auto").
enum class Preset { Sheet, ZipGrade, Forms, Moodle, Fixed };

enum class InvalidCells { Error, Blank };

// 1-based character positions, both ends included.
struct CharRange {
    int First = 0;
    int Last = 0;
    bool Valid() const { return First >= 1 && Last >= First; }
};

// 0-based columns, both ends included.
struct ColumnRange {
    size_t First = 0;
    size_t Last = 0;
};

struct ImportOptions {
    Preset Kind = Preset::Sheet;

    // Reading.
    std::string Sheet;     // empty: the first sheet
    std::string Encoding;  // empty: detect
    char Delimiter = 0;    // 0: detect
    CharRange FixedName, FixedAnswers;

    // Layout.
    std::vector<size_t> NameColumns;  // 0-based; empty: find
    std::optional<ColumnRange> Items;

    // The key: at most one of these; none: a "KUNCI" row (or the preset's).
    std::string KeyText;
    int KeyRow = 0;  // 1-based row of the sheet
    std::string KeyFile;

    // Several forms (paket): each row's answers are brought back to the
    // master order by the map, its paket read from the form column (a header
    // or a column letter; empty: found by its header).
    std::optional<FormMap> Forms;
    std::string FormColumn;

    int Options = 0;  // 0: the highest letter seen
    InvalidCells Invalid = InvalidCells::Error;

    GridLimits Grid;
    ZipLimits Zip;
};

// "D:AH", "4:34", "d:ah".
std::optional<ColumnRange> ParseColumnRange(std::string_view text);
// "A", "A,B", "2,3".
std::optional<std::vector<size_t>> ParseColumnList(std::string_view text);
// "name=1-20,answers=21-60"; false when malformed.
bool ParseFixedRanges(std::string_view text, CharRange& name, CharRange& answers);
// Why a fixed-width file cannot be read with these ranges (one missing, more
// answer positions than a test has items, the name among the answers), or
// empty when it can; nilara-cli and the wizard give the same message.
std::string FixedRangesProblem(CharRange name, CharRange answers);

}  // namespace nilara
