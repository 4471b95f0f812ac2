// The objects of one nilara-cli run.
#pragma once

#include "workflow/AppObjects.h"

namespace nilara::cli {

// Made at first use, destroyed at exit: the subjects' data are a few large
// blocks, freed at once.
inline AppObjects& RunObjects() {
    static AppObjects objects;
    return objects;
}

}  // namespace nilara::cli
