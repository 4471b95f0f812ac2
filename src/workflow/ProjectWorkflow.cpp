#include "workflow/ProjectWorkflow.h"

#include "core/Messages.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ImportWorkflow.h"

namespace nilara {

void OpenProject(AppObjects& app, const std::string& path, Progress& progress) {
    LoadedProject loaded = ReadProject(app, path, progress);
    TakeProject(app, path, loaded);
}

LoadedProject ReadProject(const AppObjects& app, const std::string& path, Progress& progress) {
    return app.Engine.Read(path, progress);
}

void TakeProject(AppObjects& app, const std::string& path, LoadedProject& loaded) {
    app.Engine.Take(loaded);  // all or nothing: the reading succeeded
    app.Global.FileName = path;
    app.Analyses.SetNeedRecalc(true);
}

void SaveProjectTo(AppObjects& app, const std::string& path) {
    app.Engine.Save(path);
    app.Global.FileName = path;
}

bool SaveProject(AppObjects& app, const AskSavePath& askPath,
                 const std::function<void()>& beforeWrite) {
    std::string path = app.Global.FileName;
    if (app.Global.HasDefaultName()) {
        const auto chosen = askPath(path);
        if (!chosen) return false;
        path = *chosen;
    }
    if (beforeWrite) beforeWrite();
    SaveProjectTo(app, path);
    return true;
}

bool SaveProjectAs(AppObjects& app, const AskSavePath& askPath) {
    const auto chosen = askPath("");
    if (!chosen) return false;
    SaveProjectTo(app, *chosen);
    return true;
}

bool SaveFirst(AppObjects& app, const std::function<SaveFirstAnswer()>& ask,
               const std::function<bool()>& save) {
    if (!app.Mentah.IsModified() && !app.Kop.IsModified() && !app.PetaKd.IsModified()) return true;
    switch (ask()) {
        case SaveFirstAnswer::Yes:
            return save();
        case SaveFirstAnswer::No:
            return true;
        case SaveFirstAnswer::Cancel:
            return false;
    }
    return false;
}

void NewData(AppObjects& app, int subjects, int items, int options) {
    TDataMentah& raw = app.Mentah;
    raw.Reset();
    raw.JumSubyek = subjects;
    raw.JumButir = items;
    raw.JumPilihan = options;
    ForgetResults(app);
    app.Kop.Reset();
    app.TeksPilihan.Reset();
    app.PetaKd.Reset();
    app.PaketSoal.Reset();
    app.Global.FileName = msg::kDefaultFileName;
}

void ProjectSession::Used() {
    Recent.Add(FileName());
    if (RecentChanged) RecentChanged(Recent);
}

const std::string& ProjectSession::FileName() const {
    return app_.Global.FileName;
}

void ProjectSession::TakeImported(TDataMentah& imported,
                                  std::vector<std::vector<std::string>> texts,
                                  const std::optional<FormMap>& forms,
                                  std::vector<uint16_t> pakets) {
    TakeImportedAnswers(app_, imported, std::move(texts), forms, std::move(pakets));
}

void ProjectSession::TakeImportedKdMap(std::vector<KdItem> rows, double kkm) {
    nilara::TakeImportedKdMap(app_, std::move(rows), kkm);
}

bool ProjectSession::HasPakets() const {
    return !app_.PaketSoal.Empty();
}

bool ProjectSession::HasUnsavedChanges() const {
    return app_.Mentah.IsModified() || app_.Kop.IsModified() || app_.PetaKd.IsModified();
}

}  // namespace nilara
