#include "workflow/ImportWorkflow.h"

#include "core/Messages.h"
#include "import/Importer.h"
#include "report/AppObjects.h"

namespace nilara {

ImportReport ImportAnswers(AppObjects& app, const std::string& path, const ImportOptions& options) {
    ImportResult result = ImportFile(path, options);  // throws before anything changes
    app.Mentah.TakeFrom(*result.Data);
    app.Mentah.IsModified = true;
    app.Mentah.IsNeedRecalc = true;
    app.Analyses.SetNeedRecalc(true);
    app.Global.FileName = msg::kDefaultFileName;
    return std::move(result.Report);
}

}  // namespace nilara
