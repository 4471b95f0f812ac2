// A Progress that keeps what long work tells it and asks it to stop once a
// given number of its reports went by.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/Progress.h"

namespace nilara::testing_support {

class RecordingProgress : public Progress {
  public:
    // Asks to stop from report number `stopAfter` on (0: from the start).
    explicit RecordingProgress(size_t stopAfter = std::numeric_limits<size_t>::max())
        : stopAfter_(stopAfter) {}

    void Stage(const std::string& text) override { Stages.push_back(text); }
    void Done(double fraction) override { Fractions.push_back(fraction); }

    std::vector<std::string> Stages;
    std::vector<double> Fractions;

  protected:
    bool CancelRequested() const override { return Fractions.size() >= stopAfter_; }

  private:
    size_t stopAfter_;
};

}  // namespace nilara::testing_support
