// How long work (opening a project, "Olah Semua Otomatis") tells how far it
// got and learns that the user wants it stopped. The work calls it from the
// thread it runs on; a window or the command line shows it. The default does
// nothing and never stops the work.
#pragma once

#include <string>

#include "core/Errors.h"

namespace nilara {

// The user stopped long work ("Batal"). Thrown only where stopping leaves
// nothing half done; a UserCancel, so the edges end the command quietly.
class Cancelled : public UserCancel {};

class Progress {
  public:
    virtual ~Progress() = default;

    // A new stage, named as the user reads it ("Membaca file proyek...").
    virtual void Stage(const std::string& text) { (void)text; }
    // How much of the work is done, from 0 to 1; 1 once it is complete.
    virtual void Done(double fraction) { (void)fraction; }
    // Throws Cancelled once the user asked to stop.
    void CheckCancel() const {
        if (CancelRequested()) throw Cancelled();
    }

  protected:
    // May be asked from the working thread while another sets it.
    virtual bool CancelRequested() const { return false; }
};

// Progress that shows nothing and never stops.
inline Progress& NoProgress() {
    static Progress none;
    return none;
}

}  // namespace nilara
