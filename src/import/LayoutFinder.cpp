#include "import/LayoutFinder.h"

#include <algorithm>
#include <array>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/AnswerCoding.h"
#include "import/ColumnRef.h"
#include "import/ImportMessages.h"
#include "import/PresetRegistry.h"

namespace nilara {

namespace {

// Columns are judged on the first rows and the last ones (a key may stand
// at the bottom); a million rows need not all be read to see the layout.
constexpr size_t kHeadRows = 4000;
constexpr size_t kTailRows = 1000;
// Cells at the start of a row where a key label is looked for.
constexpr size_t kLabelCells = 8;

using Counts = std::array<size_t, 7>;

size_t At(CellClass c) {
    return static_cast<size_t>(c);
}

bool HasKeyLabel(const CellGrid& cells, size_t row, size_t columns) {
    bool found = false;
    const size_t n = std::min(cells.CellCount(row), columns);
    for (size_t c = 0; c < n && !found; ++c) found = IsKeyLabel(cells.Cell(row, c));
    return found;
}

std::vector<size_t> SampleRows(const CellGrid& cells) {
    std::vector<size_t> rows;
    const size_t n = cells.RowCount();
    for (size_t r = 0; r < n && r < kHeadRows; ++r) rows.push_back(r);
    for (size_t r = std::max(kHeadRows, n > kTailRows ? n - kTailRows : 0); r < n; ++r)
        rows.push_back(r);
    return rows;
}

// Most of the column's cells are answers, blanks or multiple marks. A
// column of blanks alone may stand inside a run of items.
bool AnswerColumn(const Counts& k) {
    const size_t nonEmpty = k[At(CellClass::Blank)] + k[At(CellClass::Letter)] +
                            k[At(CellClass::Digit)] + k[At(CellClass::Multiple)] +
                            k[At(CellClass::Number)] + k[At(CellClass::Text)];
    const size_t answerLike = k[At(CellClass::Letter)] + k[At(CellClass::Digit)] +
                              k[At(CellClass::Blank)] + k[At(CellClass::Multiple)];
    return nonEmpty > 0 && answerLike * 2 >= nonEmpty;
}

bool HasAnswers(const Counts& k) {
    return k[At(CellClass::Letter)] + k[At(CellClass::Digit)] + k[At(CellClass::Multiple)] > 0;
}

bool TextColumn(const Counts& k) {
    return k[At(CellClass::Text)] > 0 &&
           k[At(CellClass::Text)] * 2 >= k[At(CellClass::Text)] + k[At(CellClass::Number)] +
                                             k[At(CellClass::Letter)] + k[At(CellClass::Digit)];
}

bool NumberColumn(const Counts& k) {
    return k[At(CellClass::Number)] > 0 && k[At(CellClass::Number)] >= k[At(CellClass::Text)];
}

// Most of the row's non-empty item cells are answers.
bool DataRow(const CellGrid& cells, size_t row, const std::vector<size_t>& items) {
    size_t nonEmpty = 0, answerLike = 0;
    for (size_t c : items) {
        const CellClass k = Classify(cells.Cell(row, c));
        if (k == CellClass::Empty) continue;
        ++nonEmpty;
        if (AnswerLike(k)) ++answerLike;
    }
    return nonEmpty > 0 && answerLike * 2 >= nonEmpty;
}

// Item numbers 1, 2, 3 ... over the item columns: a header, though its
// cells look like digit answers.
bool NumbersItems(const CellGrid& cells, size_t row, const std::vector<size_t>& items) {
    if (items.size() < 2) return false;
    int previous = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        int n = 0;
        if (!ParseInt(TrimCell(cells.Cell(row, items[i])), n) || (i > 0 && n != previous + 1))
            return false;
        previous = n;
    }
    return true;
}

// A row of answers rather than titles or a header: answer cells make at
// least half of it, and its numbers are not item numbers 1, 2, 3 ...
bool LooksLikeAnswers(const CellGrid& cells, size_t row) {
    size_t nonEmpty = 0, answers = 0, ascending = 0;
    int previous = 0;
    cells.ForEachCell(row, [&](size_t, std::string_view text) {
        const CellClass k = Classify(text);
        if (k == CellClass::Empty) return;
        ++nonEmpty;
        if (k == CellClass::Letter || k == CellClass::Digit || k == CellClass::Multiple) ++answers;
        int n = 0;
        if (ParseInt(TrimCell(text), n)) {
            if (n == previous + 1) ++ascending;
            previous = n;
        }
    });
    return answers > 0 && answers * 2 >= nonEmpty && !(ascending >= 3 && ascending >= answers);
}

// Rows searched for the header of the form column: titles may stand above it.
constexpr size_t kFormHeaderRows = 20;

// The column of each row's paket: the one the user named (by its header or
// as a column), or the one headed "Paket", "Kode Paket", "Form" or "Versi".
size_t FindFormColumn(const CellGrid& cells, const std::string& named) {
    char buffer[32], wanted[32];
    const std::string_view folded = FoldInto(TrimCell(named), wanted, sizeof wanted);
    for (size_t r = 0, seen = 0; r < cells.RowCount() && seen < kFormHeaderRows; ++r) {
        if (cells.RowEmpty(r)) continue;
        ++seen;
        size_t found = ImportLayout::kNone;
        cells.ForEachCell(r, [&](size_t c, std::string_view text) {
            if (found != ImportLayout::kNone || TrimCell(text).size() > sizeof buffer) return;
            const std::string_view header = FoldInto(TrimCell(text), buffer, sizeof buffer);
            if (named.empty() ? header == "paket" || header == "kode paket" || header == "form" ||
                                    header == "versi"
                              : header == folded)
                found = c;
        });
        if (found != ImportLayout::kNone) return found;
    }
    if (named.empty()) throw ImportError(msg::kImportNoFormColumn);
    if (const auto column = ParseColumn(TrimCell(named))) return *column;
    throw ImportError(FormatMessage(msg::kImportFormColumnNotFound, named));
}

}  // namespace

ImportLayout FindSheetLayout(const CellGrid& cells, const ImportOptions& options) {
    ImportLayout layout;
    if (options.Forms) layout.FormColumn = FindFormColumn(cells, options.FormColumn);
    const auto notAnswers = [&](size_t c) {
        return c == layout.FormColumn || std::ranges::count(options.NameColumns, c) > 0;
    };
    const size_t rows = cells.RowCount();
    size_t top = 0;
    while (top < rows && cells.RowEmpty(top)) ++top;

    // Classes of every column, from the first row that looks like answers
    // on (above it: titles and the header) and without the key rows.
    size_t start = top;
    while (start < rows && !LooksLikeAnswers(cells, start)) ++start;
    if (start == rows) start = top;
    const std::vector<size_t> sample = SampleRows(cells);
    std::vector<Counts> counts(cells.ColumnCount(), Counts{});
    for (size_t r : sample) {
        if (r < start || cells.RowEmpty(r) || HasKeyLabel(cells, r, kLabelCells)) continue;
        cells.ForEachCell(
            r, [&](size_t c, std::string_view text) { ++counts[c][At(Classify(text))]; });
    }

    if (options.Items) {
        for (size_t c = options.Items->First; c <= options.Items->Last; ++c)
            layout.ItemColumns.push_back(c);
    } else {
        // The longest run of adjacent answer columns holding answers, the
        // first of equals.
        const auto inRun = [&](size_t c) { return AnswerColumn(counts[c]) && !notAnswers(c); };
        size_t bestStart = 0, bestLength = 0;
        for (size_t c = 0; c < counts.size();) {
            if (!inRun(c)) {
                ++c;
                continue;
            }
            size_t end = c;
            bool answers = false;
            for (; end < counts.size() && inRun(end); ++end)
                answers = answers || HasAnswers(counts[end]);
            if (answers && end - c > bestLength) bestStart = c, bestLength = end - c;
            c = end;
        }
        for (size_t c = bestStart; c < bestStart + bestLength; ++c) layout.ItemColumns.push_back(c);
    }
    if (layout.ItemColumns.empty()) throw ImportError(msg::kImportNoAnswerColumns);
    const auto isItem = [&](size_t c) { return std::ranges::count(layout.ItemColumns, c) > 0; };

    layout.NameColumns = options.NameColumns;
    if (layout.NameColumns.empty()) {
        for (auto wanted : {TextColumn, NumberColumn}) {
            for (size_t c = 0; c < counts.size() && layout.NameColumns.empty(); ++c)
                if (!isItem(c) && c != layout.FormColumn && wanted(counts[c]))
                    layout.NameColumns.push_back(c);
            if (!layout.NameColumns.empty()) break;
        }
    }

    // Titles and the header stand above the first row of answers.
    const auto keyLabelRow = [&](size_t r) {
        bool found = false;
        cells.ForEachCell(r, [&](size_t c, std::string_view text) {
            if (!found && !isItem(c) && IsKeyLabel(text)) found = true;
        });
        return found;
    };
    size_t first = top;
    while (first < rows && !keyLabelRow(first) &&
           (!DataRow(cells, first, layout.ItemColumns) ||
            NumbersItems(cells, first, layout.ItemColumns)))
        ++first;
    for (size_t r = first; r-- > top;) {
        if (!cells.RowEmpty(r)) {
            layout.HeaderRow = r;
            break;
        }
    }
    layout.FirstDataRow = first;

    if (options.KeyRow > 0) {
        layout.KeyRow = static_cast<size_t>(options.KeyRow - 1);
    } else if (options.KeyText.empty() && options.KeyFile.empty()) {
        // With several forms every paket may have its key row.
        for (size_t r = first; r < rows; ++r) {
            if (!keyLabelRow(r)) continue;
            if (layout.KeyRow == ImportLayout::kNone) layout.KeyRow = r;
            if (!options.Forms) break;
            layout.KeyRows.push_back(r);
        }
    }
    return layout;
}

ImportLayout FindLayout(const CellGrid& cells, const ImportOptions& options) {
    const PresetEntry* entry = &PresetEntryOf(options.Kind);
    bool recognised = false;
    if (options.Kind == Preset::Sheet) {
        // A known export is read as its own preset would read it: its
        // columns have names, its answers may be texts.
        entry = RecognisedExport(cells);
        // The automatic layout takes the user's columns and key itself.
        if (!entry) return FindSheetLayout(cells, options);
        recognised = true;
    }
    if (options.Forms) throw ImportError(msg::kImportFormsNeedSheet);
    ImportLayout layout = entry->Find(cells, options);
    layout.Kind = entry->Kind;
    layout.Recognised = recognised;
    if (!options.NameColumns.empty()) layout.NameColumns = options.NameColumns;
    if (options.Items && entry->Kind != Preset::Forms) {
        layout.ItemColumns.clear();
        for (size_t c = options.Items->First; c <= options.Items->Last; ++c)
            layout.ItemColumns.push_back(c);
    }
    if (options.KeyRow > 0) {
        layout.KeyRow = static_cast<size_t>(options.KeyRow - 1);
        layout.KeyColumns.clear();
    } else if (!options.KeyText.empty() || !options.KeyFile.empty()) {
        layout.KeyRow = ImportLayout::kNone;
        layout.KeyColumns.clear();
    }
    if (layout.ItemColumns.empty()) throw ImportError(msg::kImportNoAnswerColumns);
    return layout;
}

}  // namespace nilara
