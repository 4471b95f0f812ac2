#include "import/ImportReport.h"

#include "core/NumberText.h"
#include "import/ColumnRef.h"
#include "import/ImportMessages.h"
#include "import/PresetRegistry.h"
#include "import/TextJoin.h"

namespace nilara {

namespace {

std::string Columns(const ImportLayout& layout, const std::vector<size_t>& columns) {
    if (columns.empty()) return msg::kImportSummaryNone;
    std::string text;
    // Runs of adjacent columns as "C-AF".
    for (size_t i = 0; i < columns.size();) {
        size_t j = i;
        while (j + 1 < columns.size() && columns[j + 1] == columns[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += ColumnLabel(layout, columns[i]);
        if (j > i) text.append("-").append(ColumnLabel(layout, columns[j]));
        i = j + 1;
    }
    return text;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace

std::string ColumnLabel(const ImportLayout& layout, size_t column) {
    if (layout.FirstAnswerPosition > 0)
        return FormatInt(column == 0 ? layout.NamePosition
                                     : layout.FirstAnswerPosition + static_cast<int>(column) - 1);
    return ColumnName(column);
}

std::string SummaryText(const ImportReport& r) {
    std::string text = FormatMessage(
        msg::kImportSummary, {FormatInt(r.Subjects), FormatInt(r.Items), FormatInt(r.Options),
                              r.KeySource, FormatInt(r.Blanks), FormatInt(r.Multiples),
                              FormatInt(r.Invalids), FormatInt(r.SkippedEmptyRows)});
    const ImportLayout& l = r.Layout;
    text += FormatMessage(
        msg::kImportSummaryLayout,
        {l.HeaderRow == ImportLayout::kNone ? std::string(msg::kImportSummaryNone)
                                            : FormatInt(static_cast<long long>(l.HeaderRow + 1)),
         Columns(l, l.NameColumns), Columns(l, l.ItemColumns)});
    if (l.Recognised)
        text += FormatMessage(msg::kImportSummaryRecognised, PresetEntryOf(l.Kind).Product);
    for (const auto& p : r.Problems)
        text +=
            FormatMessage(msg::kImportSummaryCell, {FormatInt(p.Row), p.Column, p.Text, p.What});
    const long long more = r.Multiples + r.Invalids - static_cast<long long>(r.Problems.size());
    if (more > 0) text += FormatMessage(msg::kImportSummaryMoreCells, FormatInt(more));
    for (size_t item = 0; item < r.Texts.size(); ++item) {
        std::string pairs;
        for (size_t k = 0; k < r.Texts[item].size(); ++k) {
            std::string pair(1, static_cast<char>('a' + k));
            pair.append(" = ").append(r.Texts[item][k]);
            AppendJoined(pairs, pair, "; ");
        }
        text += FormatMessage(msg::kImportSummaryMapping,
                              {FormatInt(static_cast<long long>(item + 1)), pairs});
    }
    return text;
}

std::string MappingCsv(const ImportReport& report) {
    std::string csv = "butir,huruf,teks\r\n";
    for (size_t item = 0; item < report.Texts.size(); ++item) {
        for (size_t k = 0; k < report.Texts[item].size(); ++k) {
            csv.append(FormatInt(static_cast<long long>(item + 1))).append(",");
            csv += static_cast<char>('a' + k);
            csv.append(",").append(CsvField(report.Texts[item][k])).append("\r\n");
        }
    }
    return csv;
}

}  // namespace nilara
