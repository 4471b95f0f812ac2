// The whole report (or workbook), or the one without the per-subject lists
// (the scores, the halves of the reliability, the groups' members, the
// answers), which a large class needs: each of those reports keeps its
// heading and figures.
#pragma once

namespace nilara {

enum class ReportScope { Full, WithoutSubjectLists };

}  // namespace nilara
