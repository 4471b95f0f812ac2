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

// Columns by the first of `prefixes` that numbers any.
std::vector<size_t> Numbered(const std::vector<std::string>& headers,
                             std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) {
        std::vector<size_t> columns = Numbered(headers, prefix);
        if (!columns.empty()) return columns;
    }
    return {};
}

// The column names each export writes, in English and as its Indonesian
// interface writes them (folded).
const std::initializer_list<std::string_view> kFormsTimestamp = {"timestamp", "stempel waktu"};
const std::initializer_list<std::string_view> kFormsEmail = {"email address", "alamat email"};
const std::initializer_list<std::string_view> kFormsScore = {"score", "skor", "nilai"};
const std::initializer_list<std::string_view> kMoodleFirst = {"first name", "nama depan"};
const std::initializer_list<std::string_view> kMoodleLast = {"surname", "last name",
                                                             "nama belakang"};
const std::initializer_list<std::string_view> kMoodleResponse = {"response ", "respons ",
                                                                 "tanggapan "};
const std::initializer_list<std::string_view> kMoodleRight = {"right answer ", "jawaban benar ",
                                                              "jawaban yang benar "};
const std::initializer_list<std::string_view> kMoodleAverage = {"overall average",
                                                                "rata-rata keseluruhan"};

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
        Find(headers, kFormsTimestamp),
        Find(headers, kFormsEmail),
        Find(headers, kFormsScore),
    };
    const size_t email = Find(headers, kFormsEmail);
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
    const size_t first = Find(headers, kMoodleFirst);
    const size_t last = Find(headers, kMoodleLast);
    if (first == ImportLayout::kNone && last == ImportLayout::kNone)
        Missing("First name", "moodle");
    for (size_t c : {first, last})
        if (c != ImportLayout::kNone) layout.NameColumns.push_back(c);
    layout.ItemColumns = Numbered(headers, kMoodleResponse);
    if (layout.ItemColumns.empty()) Missing("Response 1", "moodle");
    layout.KeyColumns = Numbered(headers, kMoodleRight);
    if (layout.KeyColumns.size() != layout.ItemColumns.size()) Missing("Right answer 1", "moodle");
    // The report's closing row of averages is no attempt.
    for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r)
        for (size_t c : layout.NameColumns)
            if (std::ranges::count(kMoodleAverage, Folded(cells.Cell(r, c)))) {
                layout.SkippedRows.push_back(r);
                break;
            }
    return layout;
}

bool LooksLikeForms(const CellGrid& cells) {
    const auto headers = Headers(cells, FirstNonEmptyRow(cells));
    // Forms writes the time of each response first.
    return !headers.empty() && std::ranges::count(kFormsTimestamp, headers[0]) > 0 &&
           Find(headers, kFormsScore) != ImportLayout::kNone;
}

bool LooksLikeMoodle(const CellGrid& cells) {
    const auto headers = Headers(cells, FirstNonEmptyRow(cells));
    return !Numbered(headers, kMoodleResponse).empty() && !Numbered(headers, kMoodleRight).empty();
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
