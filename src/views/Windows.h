// Every window's logic, created once at start and kept for the whole run.
#pragma once

#include "views/FormEditDataMentah.h"
#include "views/FormInfoJawaban.h"
#include "views/MainForm.h"
#include "views/ResultWindows.h"

namespace nilara {

class Windows {
public:
    Windows(AppObjects& app, UserPrompts& prompts)
        : Utama(app, prompts, Results, Editor, InfoJawaban),
          Editor(app, prompts, InfoJawaban, Results.MemoCetak),
          Results(app, prompts) {}

    // The main window first; it only keeps references to the others.
    TFUtama Utama;
    TFEditDatamEntah Editor;
    ResultWindows Results;
    TFInfoJawaban InfoJawaban;
};

}  // namespace nilara
