// Opening a project file as the program does: the file is loaded into every
// registered data object, the raw answers count as unchanged, and every
// analysis is marked for recalculation. A failed open changes nothing, the
// current file name included.
#pragma once

#include <string>

namespace nilara {

class AppObjects;

void OpenProject(AppObjects& app, const std::string& path);

// Saves every registered data object to `path`, which becomes the current
// file name once the file is safely written.
void SaveProject(AppObjects& app, const std::string& path);

}  // namespace nilara
