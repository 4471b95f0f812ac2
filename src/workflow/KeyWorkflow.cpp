#include "workflow/KeyWorkflow.h"

#include <string>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/WorkflowMessages.h"

namespace nilara {

void ChangeKey(AppObjects& app, int item, char letter) {
    TDataMentah& raw = app.Mentah;
    if (item < 1 || item > raw.JumButir)
        throw InputError(FormatMessage(msg::kButirTidakAda, FormatInt(item)));
    const char last = raw.LastOptionLetter();
    if (!((letter >= 'a' && letter <= last) || (letter >= 'A' && letter <= UpperAscii(last))))
        throw InputError(
            FormatMessage(msg::kKunciHarusHuruf, {FormatInt(item), std::string(1, last)}));
    // The editor stores its key row as one cell per item, "#" for an empty one.
    raw.Kunci.resize(static_cast<size_t>(raw.JumButir), '#');
    raw.Kunci[static_cast<size_t>(item - 1)] = letter;
    RescoreFromAnswers(app);
}

}  // namespace nilara
