#include "import/KeySource.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/AnswerCoding.h"
#include "import/CellReader.h"
#include "import/ColumnRef.h"
#include "import/ImportMessages.h"
#include "import/TextJoin.h"

namespace nilara {

namespace {

std::vector<std::string> Pick(const CellGrid& cells, size_t row,
                              const std::vector<size_t>& columns) {
    std::vector<std::string> picked;
    for (size_t c : columns) picked.emplace_back(cells.Cell(row, c));
    return picked;
}

void CheckLength(const std::vector<std::string>& key, size_t items) {
    if (key.size() != items)
        throw ImportError(
            FormatMessage(msg::kImportKeyLength, {FormatInt(static_cast<long long>(key.size())),
                                                  FormatInt(static_cast<long long>(items))}));
}

// The first row holding answers: its longest run of answer cells.
std::vector<std::string> KeyOfFile(const std::string& path, const ImportOptions& options) {
    ImportOptions read;
    read.Encoding = options.Encoding;
    read.Grid = options.Grid;
    read.Zip = options.Zip;
    const CellGrid cells = ReadCells(path, read).Cells;
    std::vector<std::string_view> row;
    for (size_t r = 0; r < cells.RowCount(); ++r) {
        cells.RowInto(r, row);
        size_t bestStart = 0, bestLength = 0;
        for (size_t c = 0; c < row.size();) {
            const CellClass k = Classify(row[c]);
            if (k != CellClass::Letter && k != CellClass::Digit) {
                ++c;
                continue;
            }
            size_t end = c;
            while (end < row.size() && Classify(row[end]) != CellClass::Text &&
                   Classify(row[end]) != CellClass::Number &&
                   Classify(row[end]) != CellClass::Empty)
                ++end;
            if (end - c > bestLength) bestStart = c, bestLength = end - c;
            c = end;
        }
        // A cell may hold the whole key as text ("ABCDA", "1324").
        if (bestLength == 0) {
            for (std::string_view cell : row) {
                const std::string_view text = TrimCell(cell);
                if (text.size() > 1 && Classify(text) != CellClass::Number &&
                    std::ranges::all_of(text, [](char ch) {
                        return Classify(std::string_view(&ch, 1)) == CellClass::Letter ||
                               Classify(std::string_view(&ch, 1)) == CellClass::Digit;
                    }))
                    return SplitKeyText(std::string(text), false);
            }
            continue;
        }
        std::vector<std::string> key;
        for (size_t c = bestStart; c < bestStart + bestLength; ++c) key.emplace_back(row[c]);
        return key;
    }
    throw ImportError(FormatMessage(msg::kImportKeyFileNoKey, path));
}

}  // namespace

std::vector<std::string> SplitKeyText(const std::string& text, bool textAnswers) {
    std::vector<std::string> parts;
    const std::string separators = textAnswers ? ";" : ",; \t";
    if (!textAnswers && text.find_first_of(separators) == std::string::npos) {
        for (char c : text) parts.emplace_back(1, c);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = text.find_first_of(separators, start);
        const std::string part = text.substr(start, at == std::string::npos ? at : at - start);
        if (textAnswers || !TrimCell(part).empty()) parts.push_back(part);
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

KeyCells FindKey(const CellGrid& cells, const ImportLayout& layout, const ImportOptions& options) {
    KeyCells key;
    const size_t items = layout.ItemColumns.size();
    if (!options.KeyText.empty()) {
        key.Cells = SplitKeyText(options.KeyText, layout.TextAnswers);
        key.Source = msg::kImportKeyFromText;
    } else if (!options.KeyFile.empty()) {
        key.Cells = KeyOfFile(options.KeyFile, options);
        key.Source = FormatMessage(msg::kImportKeyFromFile, options.KeyFile);
    } else if (layout.KeyRow != ImportLayout::kNone) {
        if (layout.KeyRow >= cells.RowCount())
            throw ImportError(FormatMessage(msg::kImportKeyRowOutside,
                                            {FormatInt(static_cast<long long>(layout.KeyRow + 1)),
                                             FormatInt(static_cast<long long>(cells.RowCount()))}));
        key.Cells = Pick(cells, layout.KeyRow, layout.ItemColumns);
        key.Row = static_cast<long long>(layout.KeyRow + 1);
        key.Source = FormatMessage(msg::kImportKeyFromRow, FormatInt(key.Row));
    } else if (!layout.KeyColumns.empty()) {
        // Every subject's row repeats the key; they must all agree.
        size_t first = ImportLayout::kNone;
        for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r) {
            if (cells.RowEmpty(r) || std::ranges::count(layout.SkippedRows, r)) continue;
            std::vector<std::string> row = Pick(cells, r, layout.KeyColumns);
            if (std::ranges::all_of(row, [](const std::string& c) { return TrimCell(c).empty(); }))
                continue;
            if (first == ImportLayout::kNone) {
                first = r;
                key.Cells = std::move(row);
            } else if (row != key.Cells) {
                throw ImportError(FormatMessage(msg::kImportKeyRowsDisagree,
                                                {FormatInt(static_cast<long long>(first + 1)),
                                                 FormatInt(static_cast<long long>(r + 1))}));
            }
        }
        if (first == ImportLayout::kNone) throw MissingKeyError(msg::kImportNoKey);
        std::string names;
        for (size_t c : {layout.KeyColumns.front(), layout.KeyColumns.back()})
            AppendJoined(names, ColumnName(c), "-");
        key.Source = FormatMessage(msg::kImportKeyFromColumns, names);
    } else {
        throw MissingKeyError(msg::kImportNoKey);
    }
    CheckLength(key.Cells, items);
    return key;
}

}  // namespace nilara
