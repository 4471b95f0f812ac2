#include "workflow/KdWorkflow.h"

#include "workflow/AppObjects.h"

namespace nilara {

KdResult RunKdScores(AppObjects& app, const std::vector<KdItem>& map, double kkm) {
    KdSubjectInput input;
    input.BobotBetul = app.Skor.BobotBetul;
    input.BobotSalah = app.Skor.BobotSalah;
    return ComputeKdScores(app.Skor.Snapshot(), app.Mentah.JumButir, map, kkm, input);
}

}  // namespace nilara
