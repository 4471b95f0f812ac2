#include "views/FormMemoCetak.h"

#include "core/Global.h"
#include "report/ReportFile.h"
#include "views/UserPrompts.h"

namespace nilara {

void TFMemoCetak::CetakKeFile(UserPrompts& prompts) {
    const auto path = prompts.AskReportFile(ReportFileName(global_.FileName));
    if (!path) return;
    AppendReportToFile(*path, MCetak);
}

}  // namespace nilara
