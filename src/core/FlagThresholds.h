// The limits at which the item statistics raise a flag. Every share is a
// proportion between 0 and 1; the defaults follow common classical
// test-theory practice (see the README).
#pragma once

namespace nilara {

struct FlagThresholds {
    double LowD = 0.20;         // discrimination D below: "low_d"
    double Hard = 0.20;         // p below: "hard"
    double Easy = 0.90;         // p above: "easy"
    double Functioning = 0.05;  // a distractor chosen by fewer: "nonfunctioning"
    double Blanks = 0.10;       // a share of blanks above: "blanks"
};

}  // namespace nilara
