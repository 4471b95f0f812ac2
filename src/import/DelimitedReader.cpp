#include "import/DelimitedReader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

constexpr char kCandidates[] = {',', ';', '\t', '|'};
constexpr size_t kSampleRecords = 100;
constexpr size_t kSampleBytes = 1 << 20;

// Fields per record of the first records, quotes respected.
std::vector<size_t> FieldCounts(std::string_view text, char delimiter) {
    std::vector<size_t> counts;
    size_t fields = 1;
    bool quoted = false, any = false;
    const size_t end = std::min(text.size(), kSampleBytes);
    for (size_t i = 0; i < end && counts.size() < kSampleRecords; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == delimiter) {
            ++fields;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n') ++i;
            if (any || fields > 1) counts.push_back(fields);
            fields = 1;
            any = false;
            continue;
        }
        any = true;
    }
    if (any || fields > 1) counts.push_back(fields);
    return counts;
}

}  // namespace

char DetectDelimiter(std::string_view text) {
    char best = ',';
    size_t bestAgreeing = 0, bestFields = 1;
    for (char candidate : kCandidates) {
        const std::vector<size_t> counts = FieldCounts(text, candidate);
        std::map<size_t, size_t> tally;
        for (size_t n : counts) ++tally[n];
        for (const auto& [fields, agreeing] : tally) {
            if (fields < 2) continue;
            if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
                best = candidate;
                bestAgreeing = agreeing;
                bestFields = fields;
            }
        }
    }
    return best;
}

CellGrid ReadDelimited(std::string_view text, char delimiter, GridLimits limits) {
    if (delimiter == 0) delimiter = DetectDelimiter(text);
    CellGridBuilder grid(limits);
    grid.Reserve(text.size() + 1);  // a cell and its end never outgrow the field and its delimiter
    const size_t n = text.size();
    long long line = 1;
    std::string field;
    const auto fieldEnd = [&](size_t from) {
        size_t e = from;
        while (e < n && text[e] != delimiter && text[e] != '\n' && text[e] != '\r') ++e;
        return e;
    };
    size_t i = 0;
    while (i < n) {
        if (text[i] == '"') {
            const long long opened = line;
            field.clear();
            ++i;
            for (;;) {
                const size_t quote = text.find('"', i);
                if (quote == std::string_view::npos)
                    throw ImportError(FormatMessage(msg::kImportUnclosedQuote, FormatInt(opened)));
                line += std::count(text.begin() + i, text.begin() + quote, '\n');
                field.append(text.substr(i, quote - i));
                i = quote + 1;
                if (i < n && text[i] == '"') {
                    field += '"';
                    ++i;
                    continue;
                }
                break;
            }
            // Text after the closing quote is kept, as spreadsheet programs do.
            const size_t e = fieldEnd(i);
            field.append(text.substr(i, e - i));
            i = e;
            grid.AddCell(field);
        } else {
            const size_t e = fieldEnd(i);
            grid.AddCell(text.substr(i, e - i));
            i = e;
        }
        if (i >= n) break;
        if (text[i] == delimiter) {
            ++i;
            if (i >= n) grid.AddCell("");
            continue;
        }
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
        grid.EndRow();
    }
    return grid.Finish();
}

}  // namespace nilara
