#include "import/PresetLayouts.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/AnswerCoding.h"
#include "import/ImportMessages.h"
#include "import/TextJoin.h"

namespace nilara {

namespace {

std::string Folded(std::string_view text) {
    std::string folded(TrimCell(text));
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return folded;
}

size_t FirstNonEmptyRow(const CellGrid& cells) {
    size_t r = 0;
    while (r < cells.RowCount() && cells.RowEmpty(r)) ++r;
    return r;
}

// The header row's folded texts.
std::vector<std::string> Headers(const CellGrid& cells, size_t row) {
    std::vector<std::string> headers;
    if (row >= cells.RowCount()) return headers;
    cells.ForEachCell(row, [&](size_t, std::string_view text) { headers.push_back(Folded(text)); });
    return headers;
}

size_t Find(const std::vector<std::string>& headers,
            std::initializer_list<std::string_view> names) {
    for (size_t c = 0; c < headers.size(); ++c)
        for (std::string_view name : names)
            if (headers[c] == name) return c;
    return ImportLayout::kNone;
}

// Columns "<prefix><n>" in the order of n.
std::vector<size_t> Numbered(const std::vector<std::string>& headers, std::string_view prefix) {
    std::map<int, size_t> byNumber;
    for (size_t c = 0; c < headers.size(); ++c) {
        int n = 0;
        if (headers[c].starts_with(prefix) &&
            ParseInt(TrimCell(std::string_view(headers[c]).substr(prefix.size())), n) && n > 0)
            byNumber.emplace(n, c);
    }
    std::vector<size_t> columns;
    for (const auto& [n, c] : byNumber) columns.push_back(c);
    return columns;
}

[[noreturn]] void Missing(std::string_view column, std::string_view preset) {
    throw ImportError(FormatMessage(msg::kImportMissingColumn, {column, preset}));
}

}  // namespace

ImportLayout FindZipGradeLayout(const CellGrid& cells) {
    ImportLayout layout;
    layout.HeaderRow = FirstNonEmptyRow(cells);
    layout.FirstDataRow = layout.HeaderRow + 1;
    const auto headers = Headers(cells, layout.HeaderRow);
    for (auto name : {"firstname", "lastname"}) {
        const size_t c = Find(headers, {name});
        if (c != ImportLayout::kNone) layout.NameColumns.push_back(c);
    }
    if (layout.NameColumns.empty()) Missing("FirstName", "zipgrade");
    layout.ItemColumns = Numbered(headers, "stu");
    if (layout.ItemColumns.empty()) Missing("Stu1", "zipgrade");
    layout.KeyColumns = Numbered(headers, "prikey");
    if (layout.KeyColumns.size() != layout.ItemColumns.size()) Missing("PriKey1", "zipgrade");
    // One key version only.
    const size_t version = Find(headers, {"key version"});
    if (version != ImportLayout::kNone) {
        std::set<std::string> versions;
        for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r)
            if (!cells.RowEmpty(r)) versions.insert(std::string(TrimCell(cells.Cell(r, version))));
        if (versions.size() > 1) {
            std::string list;
            for (const auto& v : versions) AppendJoined(list, v, ", ");
            throw ImportError(FormatMessage(msg::kImportKeyVersions, list));
        }
    }
    return layout;
}

ImportLayout FindFormsLayout(const CellGrid& cells, const ImportOptions& options) {
    ImportLayout layout;
    layout.TextAnswers = true;
    layout.HeaderRow = FirstNonEmptyRow(cells);
    layout.FirstDataRow = layout.HeaderRow + 1;
    const auto headers = Headers(cells, layout.HeaderRow);
    const std::set<size_t> skipped = {
        Find(headers, {"timestamp", "stempel waktu"}),
        Find(headers, {"email address", "alamat email"}),
        Find(headers, {"score", "skor", "nilai"}),
    };
    const size_t email = Find(headers, {"email address", "alamat email"});
    size_t name = ImportLayout::kNone;
    for (size_t c = 0; c < headers.size() && name == ImportLayout::kNone; ++c)
        if (!skipped.count(c) && (headers[c].find("nama") != std::string::npos ||
                                  headers[c].find("name") != std::string::npos))
            name = c;
    if (name == ImportLayout::kNone) name = email;
    if (name == ImportLayout::kNone) Missing("Nama", "forms");
    layout.NameColumns = {name};
    if (options.Items) {
        for (size_t c = options.Items->First; c <= options.Items->Last; ++c)
            layout.ItemColumns.push_back(c);
    } else {
        for (size_t c = 0; c < headers.size(); ++c)
            if (!skipped.count(c) && c != name) layout.ItemColumns.push_back(c);
    }
    // The teacher's own submission is the key.
    for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r) {
        if (IsKeyLabel(cells.Cell(r, name)) ||
            (email != ImportLayout::kNone && IsKeyLabel(cells.Cell(r, email)))) {
            layout.KeyRow = r;
            break;
        }
    }
    return layout;
}

ImportLayout FindMoodleLayout(const CellGrid& cells) {
    ImportLayout layout;
    layout.TextAnswers = true;
    layout.HeaderRow = FirstNonEmptyRow(cells);
    layout.FirstDataRow = layout.HeaderRow + 1;
    const auto headers = Headers(cells, layout.HeaderRow);
    const size_t first = Find(headers, {"first name"});
    const size_t last = Find(headers, {"surname", "last name"});
    if (first == ImportLayout::kNone && last == ImportLayout::kNone)
        Missing("First name", "moodle");
    for (size_t c : {first, last})
        if (c != ImportLayout::kNone) layout.NameColumns.push_back(c);
    layout.ItemColumns = Numbered(headers, "response ");
    if (layout.ItemColumns.empty()) Missing("Response 1", "moodle");
    layout.KeyColumns = Numbered(headers, "right answer ");
    if (layout.KeyColumns.size() != layout.ItemColumns.size()) Missing("Right answer 1", "moodle");
    // The report's closing row of averages is no attempt.
    for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r)
        for (size_t c : layout.NameColumns)
            if (Folded(cells.Cell(r, c)) == "overall average") {
                layout.SkippedRows.push_back(r);
                break;
            }
    return layout;
}

ImportLayout FindFixedLayout(const CellGrid& cells, const ImportOptions& options) {
    ImportLayout layout;
    layout.NameColumns = {0};
    for (int p = options.FixedAnswers.First; p <= options.FixedAnswers.Last; ++p)
        layout.ItemColumns.push_back(static_cast<size_t>(p - options.FixedAnswers.First + 1));
    layout.FirstAnswerPosition = options.FixedAnswers.First;
    layout.NamePosition = options.FixedName.First;
    for (size_t r = 0; r < cells.RowCount(); ++r) {
        if (IsKeyLabel(cells.Cell(r, 0))) {
            layout.KeyRow = r;
            break;
        }
    }
    return layout;
}

}  // namespace nilara
