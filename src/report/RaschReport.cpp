#include "report/RaschReport.h"

#include "report/ReportText.h"
#include "report/TableReport.h"

namespace nilara {

void BuildRaschReport(const std::vector<ResultTable>& tables, const std::string& fileName,
                      char separator, ReportText& out) {
    out.Add("ANALISIS RASCH");
    out.Add("Nama berkas: " + fileName);
    for (const ResultTable& table : tables) {
        out.Add("");
        AddTableReport(table, separator, out);
    }
}

}  // namespace nilara
