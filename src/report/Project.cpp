#include "report/Project.h"

#include "report/AppObjects.h"

namespace nilara {

void OpenProject(AppObjects& app, const std::string& path) {
    app.Engine.FileName = path;
    app.Engine.Load();  // all or nothing
    app.Global.FileName = path;
    app.Mentah.IsModified = false;
    app.Analyses.SetNeedRecalc(true);
}

void SaveProject(AppObjects& app, const std::string& path) {
    app.Engine.FileName = path;
    app.Engine.Save();
    app.Global.FileName = path;
}

}  // namespace nilara
