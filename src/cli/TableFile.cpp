#include "cli/TableFile.h"

#include <string>

#include "export/JsonWriter.h"
#include "export/TableData.h"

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

}  // namespace nilara::cli
