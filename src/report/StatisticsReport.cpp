#include "report/StatisticsReport.h"

#include "report/ReportText.h"
#include "report/TableReport.h"

namespace nilara {

void BuildStatisticsReport(const StatisticsResult& result, const std::string& fileName,
                           char separator, ReportText& out) {
    out.Add("STATISTIK TES, BUTIR DAN PILIHAN JAWABAN");
    out.Add("Nama berkas: " + fileName);
    for (const ResultTable& table : result.Tables) {
        out.Add("");
        AddTableReport(table, separator, out);
    }
}

}  // namespace nilara
