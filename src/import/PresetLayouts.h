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
// Whether the first row names the columns of a Google Forms quiz (a
// timestamp first, a score) or of Moodle's responses report (numbered
// responses and right answers), in English or Indonesian.
bool LooksLikeForms(const CellGrid& cells);
bool LooksLikeMoodle(const CellGrid& cells);

ImportLayout FindFixedLayout(const CellGrid& cells, const ImportOptions& options);

}  // namespace nilara
