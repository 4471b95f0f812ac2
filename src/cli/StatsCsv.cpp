// The CSV form of `nilara-cli stats`: one section per table.
#include "cli/StatsOutput.h"
#include "export/TableData.h"

namespace nilara::cli {

bool WriteStatisticsCsv(std::FILE* file, const StatisticsResult& result,
                        const KdResult* subscores) {
    std::string out;
    for (const ResultTable& table : result.Tables) AppendTableCsv(table, out);
    if (subscores)
        for (const ResultTable& table : subscores->Tables()) AppendTableCsv(table, out);
    return std::fwrite(out.data(), 1, out.size(), file) == out.size();
}

}  // namespace nilara::cli
