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
        case Analysis::Reliability:
            return Reliabilitas;
        case Analysis::Groups:
            return UnggulAsor;
        case Analysis::Discrimination:
            return DayaPembeda;
        case Analysis::Difficulty:
            return TingkatKesukaran;
        case Analysis::Correlation:
            return KorelasiButir;
        case Analysis::Distractors:
            return Pengecoh;
    }
    return Reliabilitas;
}

std::vector<ResultWindows::NamedView> ResultWindows::All() {
    return {{"skor", &Skor},
            {"unggul-asor", &UnggulAsor},
            {"reliabilitas", &Reliabilitas},
            {"daya-pembeda", &DayaPembeda},
            {"pengecoh", &Pengecoh},
            {"korelasi", &KorelasiButir},
            {"kesukaran", &TingkatKesukaran},
            {"skor-dibobot", &SkorDibobot}};
}

ResultView* ResultWindows::ByName(std::string_view name) {
    for (const NamedView& named : All())
        if (named.name == name) return named.view;
    return nullptr;
}

}  // namespace nilara
