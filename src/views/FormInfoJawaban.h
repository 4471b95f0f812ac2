// TFInfoJawaban: the new-data dialog asking for the numbers of subjects,
// items and options. Its field texts stay between uses.
#pragma once

#include <string>

namespace nilara {

class UserPrompts;

class TFInfoJawaban {
  public:
    std::string EJumSubyek = "1";
    std::string EJumButir = "1";
    std::string EJumPilihan = "5";
    int JumSubyek = 1;  // the results, read after OK
    int JumButir = 1;
    int JumPilihan = 5;
    bool Cancelled = false;

    void Showing() { Cancelled = false; }
    // "Batal": closes at once, without checks.
    void Batal() { Cancelled = true; }
    // On closing by OK or the close box: every check runs and shows its
    // message; true when all passed (or the dialog was cancelled).
    bool CanClose(UserPrompts& prompts);
};

}  // namespace nilara
