// The layouts of known exports, found by the column names in their first
// row: ZipGrade, Google Forms responses, Moodle's quiz responses report, and
// a scanner's fixed-width file (from the user's ranges).
#pragma once

#include "import/CellGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"

namespace nilara {

ImportLayout FindZipGradeLayout(const CellGrid& cells);
ImportLayout FindFormsLayout(const CellGrid& cells, const ImportOptions& options);
ImportLayout FindMoodleLayout(const CellGrid& cells);
ImportLayout FindFixedLayout(const CellGrid& cells, const ImportOptions& options);

}  // namespace nilara
