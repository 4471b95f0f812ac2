// Every window's logic, created once at start and kept for the whole run.
#pragma once

#include "views/FormEditDataMentah.h"
#include "views/FormImporData.h"
#include "views/FormInfoJawaban.h"
#include "views/FormKisiKisi.h"
#include "views/FormKopLaporan.h"
#include "views/MainForm.h"
#include "views/ResultWindows.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {

class Windows {
  public:
    Windows(AppObjects& app, DesktopPrompts& prompts)
        : Session(app),
          Results(app, prompts),
          Importer(app.Global),
          Editor({app.Mentah, app.Global, app.CetakSG, Session, prompts, &Results.RuleCommands},
                 InfoJawaban, Results.MemoCetak, Importer),
          KopLaporan(app.Kop),
          KisiKisi(app.PetaKd, app.Mentah, app.Global),
          Utama(app.Mentah, Session, prompts, Results, Editor, InfoJawaban, KopLaporan, KisiKisi) {
        // A key fixed from the statistics reaches the editor's working copy.
        Results.StatistikButir.KeyChanged = [this] { Editor.LoadGridFromData(); };
        // The Rasch estimation of a large test behind the progress dialog.
        Results.AnalisisRasch.RunLong = [&prompts](const std::function<void(Progress&)>& work) {
            prompts.RunLong(work);
        };
        // The statistics windows' figures on a large test too.
        Results.Statistics.RunLong = [&prompts](const std::function<void(Progress&)>& work) {
            prompts.RunLong(work);
        };
        // The import wizard's reading and coding of a large file too.
        Importer.RunLong = [&prompts](const std::function<void(Progress&)>& work) {
            prompts.RunLong(work);
        };
    }

    // Each is built before anything that keeps a reference to it, and so
    // destroyed after it.
    ProjectSession Session;
    TFInfoJawaban InfoJawaban;
    ResultWindows Results;
    TFImporData Importer;
    TFEditDatamEntah Editor;
    TFKopLaporan KopLaporan;
    TFKisiKisi KisiKisi;
    TFUtama Utama;
};

}  // namespace nilara
