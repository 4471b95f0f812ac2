// Printing a report: every line the line source delivers becomes one
// printed line, in order, in a fixed-pitch font, paged with page numbers.
#pragma once

class QPrinter;

namespace nilara {
class TdmCetak;
}

namespace nilara::ui {

// Returns the number of lines printed.
int PrintLines(QPrinter& printer, TdmCetak& source);

}  // namespace nilara::ui
