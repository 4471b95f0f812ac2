#include "views/ResultWindows.h"

#include "report/AppObjects.h"
#include "views/UserPrompts.h"

namespace nilara {

ResultWindows::ResultWindows(AppObjects& app, UserPrompts& prompts)
    : MemoCetak(app.Global),
      Skor(app, MemoCetak.MCetak, prompts),
      UnggulAsor(app, MemoCetak.MCetak, prompts),
      Reliabilitas(app, MemoCetak.MCetak, prompts),
      DayaPembeda(app, MemoCetak.MCetak, prompts),
      Pengecoh(app, MemoCetak.MCetak, prompts),
      KorelasiButir(app, MemoCetak.MCetak, prompts),
      TingkatKesukaran(app, MemoCetak.MCetak, prompts),
      SkorDibobot(app, MemoCetak.MCetak, prompts, EditBobot),
      prompts_(prompts) {}

void ResultWindows::OlahSemuaOtomatis() {
    SkorDibobot.UpdateView();
    SkorDibobot.BuildReport(true);
    for (Analysis analysis : kAllAnalyses) {
        ResultView& view = ViewOf(analysis);
        view.UpdateView();
        view.BuildReport(false);
    }
    prompts_.ShowPreview();
    prompts_.RefreshMenu();
}

ResultView& ResultWindows::ViewOf(Analysis analysis) {
    switch (analysis) {
        case Analysis::Reliability: return Reliabilitas;
        case Analysis::Groups: return UnggulAsor;
        case Analysis::Discrimination: return DayaPembeda;
        case Analysis::Difficulty: return TingkatKesukaran;
        case Analysis::Correlation: return KorelasiButir;
        case Analysis::Distractors: return Pengecoh;
    }
    return Reliabilitas;
}

ResultView* ResultWindows::ByName(std::string_view name) {
    if (name == "skor") return &Skor;
    if (name == "skor-dibobot") return &SkorDibobot;
    if (name == "reliabilitas") return &Reliabilitas;
    if (name == "unggul-asor") return &UnggulAsor;
    if (name == "daya-pembeda") return &DayaPembeda;
    if (name == "kesukaran") return &TingkatKesukaran;
    if (name == "korelasi") return &KorelasiButir;
    if (name == "pengecoh") return &Pengecoh;
    return nullptr;
}

}  // namespace nilara
