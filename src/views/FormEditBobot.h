// TFEditBobot: the answer weight dialog. It shows the weights its caller
// passed in and checks both fields when it closes, unless "Batal" cancelled.
#pragma once

#include <string>

namespace nilara {

class UserPrompts;

class TFEditBobot {
  public:
    int BobotBetul = 1;  // values in and out
    int BobotSalah = 0;
    bool Cancelled = false;
    std::string EBobotJwbBenar = "1";  // field texts
    std::string EBobotJwbSalah = "0";

    // On showing: not cancelled, each field shows its value.
    void Showing();
    // "Batal": closes at once, without checks.
    void Batal() { Cancelled = true; }
    // On closing (OK or the close box): true when the dialog may close. Both
    // fields are checked, each failed check shows its message; a field that
    // holds a whole number updates its value even when the other fails.
    bool CanClose(UserPrompts& prompts);
};

}  // namespace nilara
