#include "workflow/KdWorkflow.h"

#include "core/Errors.h"
#include "core/ItemRules.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "workflow/AppObjects.h"

namespace nilara {

KdResult RunKdScores(AppObjects& app, const std::vector<KdItem>& map, double kkm) {
    KdSubjectInput input;
    input.BobotBetul = app.Skor.BobotBetul;
    input.BobotSalah = app.Skor.BobotSalah;
    // A dropped item is left out of the KD figures; a credited one is right
    // for everyone, as scoring marked it.
    const ItemCounting counting = app.Mentah.Rules.Counting(app.Mentah.JumButir);
    input.Rules.resize(app.Mentah.JumButir);
    for (size_t k = 0; k < input.Rules.size(); ++k) {
        input.Rules[k].Counts = counting.Of(k) != ItemStatus::Drop;
        input.Rules[k].Credited = counting.Of(k) == ItemStatus::Credit;
    }
    return ComputeKdScores(app.Skor.Snapshot(), app.Mentah.JumButir, map, kkm, input);
}

KdResult ProjectKdScores(AppObjects& app) {
    if (app.PetaKd.Baris.empty())
        throw InputError(FormatMessage(msg::kKdTanpaPeta, app.Global.FileName));
    return RunKdScores(app, app.PetaKd.Baris, app.PetaKd.Kkm);
}

}  // namespace nilara
