// The progress line of nilara-cli: what long work is doing and how far it
// got, on standard error, written over itself with a carriage return and
// taken off when the work is complete. Only on a terminal, and only once
// the run has gone on for a while: short work and logs stay as they were.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "core/Progress.h"

namespace nilara::cli {

class ProgressLine : public Progress {
  public:
    // Writes to `out` when `terminal`, from `after` past its making on.
    ProgressLine(std::FILE* out, bool terminal, std::chrono::duration<double> after);

    void Stage(const std::string& text) override;
    void Done(double fraction) override;
    // Takes the line off, before anything else is written.
    void Clear();

  private:
    void Show(const std::string& text);

    std::FILE* out_;
    bool terminal_;
    std::chrono::steady_clock::time_point showFrom_;
    std::string stage_;
    std::string shown_;  // the text on the line now
};

// The run's line on standard error; it waits the seconds that
// NILARA_PROGRESS_AFTER names (1 without it).
ProgressLine& RunProgressLine();

// What a command's work reports to: nothing with --quiet.
inline Progress& RunProgress(bool quiet) {
    return quiet ? NoProgress() : static_cast<Progress&>(RunProgressLine());
}

}  // namespace nilara::cli
