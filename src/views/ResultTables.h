// Every table of the result windows under a name a command line can give, for
// the exports: a window with one grid lends its own name to it, a window with
// several grids names them NAME-1, NAME-2, ...
#pragma once

#include <string>
#include <vector>

namespace nilara {

class ResultView;
class ResultWindows;
class TextGrid;

struct ResultTable {
    std::string name;
    std::string caption;  // the window's title bar, and the grid's caption
    ResultView* view;
    TextGrid* grid;
};

// In the order the windows are made.
std::vector<ResultTable> ResultTables(ResultWindows& windows);

// Brings a table's window up to date as showing it does; the analyses first
// take the weighted scores, as their windows do. Errors propagate.
void UpdateTable(ResultWindows& windows, const ResultTable& table);

}  // namespace nilara
