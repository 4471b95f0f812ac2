// The project-file workflows, each written once and used by the windows,
// nilara-cli, the benchmarks and the fuzz target: open, save, save-as, the
// save-first question and new data. Where a workflow needs the user it takes
// a callback for that one question.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FormMap.h"
#include "core/PetaKd.h"
#include "core/Progress.h"
#include "storage/SaveLoadEngine.h"
#include "workflow/RecentFiles.h"

namespace nilara {

class AppObjects;
class TDataMentah;

enum class SaveFirstAnswer { Yes, No, Cancel };

// The file name the user chose, or nothing when the dialog was cancelled.
// `proposed` is the name to start the dialog at (empty: the last one chosen).
using AskSavePath = std::function<std::optional<std::string>(const std::string& proposed)>;

// Loads the project into every data object, all or nothing: on any error
// every object and the current file name keep what they had. The raw answers
// count as unchanged and every analysis as out of date. `progress` hears how
// far the reading got and may stop it (Cancelled), leaving all as it was.
void OpenProject(AppObjects& app, const std::string& path, Progress& progress = NoProgress());
// OpenProject in two steps: the reading, which changes nothing and so may
// run on a worker thread, and the taking over, on the objects' thread.
LoadedProject ReadProject(const AppObjects& app, const std::string& path, Progress& progress);
void TakeProject(AppObjects& app, const std::string& path, LoadedProject& loaded);

// Writes every data object to `path`, which becomes the current file name
// once the file is safely on disk.
void SaveProjectTo(AppObjects& app, const std::string& path);

// "Simpan": to the current file; a project still under the default name asks
// for a name first. False when that dialog was cancelled. `beforeWrite` runs
// once the save goes ahead (the editor stores its grid then).
bool SaveProject(AppObjects& app, const AskSavePath& askPath,
                 const std::function<void()>& beforeWrite = {});

// "Simpan dg Nama Lain": always asks, starting at the last name chosen.
bool SaveProjectAs(AppObjects& app, const AskSavePath& askPath);

// Before a command that replaces the raw answers: when they or the summary
// report's heading hold unsaved changes, asks whether to save them first.
// True when the command may go on (saved, not wanted, or nothing to save);
// false after "BATAL" or a cancelled save.
bool SaveFirst(AppObjects& app, const std::function<SaveFirstAnswer()>& ask,
               const std::function<bool()>& save);

// Empty raw answers of the given size under the default file name, with no
// scores and no analysis results (ForgetResults).
void NewData(AppObjects& app, int subjects, int items, int options);

// The project workflows bound to the program's objects, for the windows that
// open, save and start projects; with the two facts they ask about.
class ProjectSession {
  public:
    explicit ProjectSession(AppObjects& app) : app_(app) {}

    // Every open and save of the main window and the editor comes here, so
    // each file opened or saved joins the recent files.
    void Open(const std::string& path) {
        OpenProject(app_, path);
        Used();
    }
    // Open in two steps (ReadProject, TakeProject).
    LoadedProject Read(const std::string& path, Progress& progress) const {
        return ReadProject(app_, path, progress);
    }
    void Take(const std::string& path, LoadedProject& loaded) {
        TakeProject(app_, path, loaded);
        Used();
    }
    bool Save(const AskSavePath& askPath, const std::function<void()>& beforeWrite = {}) {
        const bool saved = SaveProject(app_, askPath, beforeWrite);
        if (saved) Used();
        return saved;
    }
    bool SaveAs(const AskSavePath& askPath) {
        const bool saved = SaveProjectAs(app_, askPath);
        if (saved) Used();
        return saved;
    }
    bool SaveFirst(const std::function<SaveFirstAnswer()>& ask, const std::function<bool()>& save) {
        return nilara::SaveFirst(app_, ask, save);
    }
    void NewData(int subjects, int items, int options) {
        nilara::NewData(app_, subjects, items, options);
    }
    // Takes a file off the recent files (one that is gone).
    void ForgetRecent(const std::string& path) {
        Recent.Remove(path);
        if (RecentChanged) RecentChanged(Recent);
    }
    // An import's answers become the raw answers (ImportWorkflow.h).
    void TakeImported(TDataMentah& imported, std::vector<std::vector<std::string>> texts = {},
                      const std::optional<FormMap>& forms = std::nullopt,
                      std::vector<uint16_t> pakets = {});
    // The kisi-kisi imported with them.
    void TakeImportedKdMap(std::vector<KdItem> rows, double kkm);

    const std::string& FileName() const;
    bool HasUnsavedChanges() const;
    // The project was given as several pakets (PaketSoal.h).
    bool HasPakets() const;

    RecentFiles Recent;
    // Called after each change of Recent (the desktop program stores it).
    std::function<void(const RecentFiles&)> RecentChanged;

  private:
    void Used();

    AppObjects& app_;
};

}  // namespace nilara
