// The objects of one nilara-cli run.
#pragma once

#include "workflow/AppObjects.h"

namespace nilara::cli {

// Made once and never destroyed: at exit the system takes the memory back at
// once, where freeing every subject's rows one by one kept the user waiting
// (a third of a second at 1,000,000 subjects). Still reachable through this
// pointer, so leak checkers do not count it.
inline AppObjects& RunObjects() {
    static AppObjects* const objects = new AppObjects;
    return *objects;
}

}  // namespace nilara::cli
