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
        : Results(app, prompts),
          Editor(app, prompts, InfoJawaban, Results.MemoCetak),
          Utama(app, prompts, Results, Editor, InfoJawaban) {}

    // Each is built before anything that keeps a reference to it, and so
    // destroyed after it.
    TFInfoJawaban InfoJawaban;
    ResultWindows Results;
    TFEditDatamEntah Editor;
    TFUtama Utama;
};

}  // namespace nilara
