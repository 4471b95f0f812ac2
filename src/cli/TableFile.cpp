/*
 * Writes result tables as CSV sections or one JSON object, writes a report's lines, and sends any
 * writer either to standard output or into a replacement file, whose Commit gets 0 or an error
 * code.
 */
#include "cli/TableFile.h"

#include <cerrno>
#include <string>

#include "export/JsonWriter.h"
#include "export/TableData.h"
#include "report/ReportText.h"
#include "storage/ReplaceFile.h"

namespace nilara::cli {

bool WriteTables(std::FILE* out, const std::vector<ResultTable>& tables, bool json) {
    if (!json) {
        std::string text;
        for (const ResultTable& table : tables) AppendTableCsv(table, text);
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    }
    JsonWriter j(out);
    j.BeginObject();
    for (const ResultTable& table : tables) WriteTableJson(j, table);
    j.EndObject();
    const bool ok = j.Flush();
    return std::fputc('\n', out) != EOF && ok;
}

bool WriteReportLines(std::FILE* out, const ReportText& report) {
    bool ok = true;
    std::string buffer;
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i, buffer);
        // `&& ok` comes last, so every line is still attempted after a failure, while one failure
        // keeps the result false.
        ok = std::fwrite(line.data(), 1, line.size(), out) == line.size() && ok;
        ok = std::fputc('\n', out) != EOF && ok;
    }
    return ok;
}

bool WriteOutput(const std::string& path, const std::function<bool(std::FILE*)>& write) {
    if (path.empty()) {
        const bool ok = write(stdout);
        return std::fflush(stdout) == 0 && ok;
    }
    ReplaceFile file(path);
    // Cleared so that Commit gets this write's own errno; a write that failed without setting one
    // passes EIO instead.
    errno = 0;
    const bool ok = write(file.File());
    file.Commit(ok ? 0 : (errno ? errno : EIO));
    return true;
}

}  // namespace nilara::cli
