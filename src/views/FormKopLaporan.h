// TFKopLaporan: the dialog asking for the summary report's heading (school,
// subject, class, date of the test, teacher). Its fields start from the
// heading the project keeps; OK stores them there.
#pragma once

#include <string>
#include <vector>

namespace nilara {

class TKopLaporan;

class TFKopLaporan {
  public:
    explicit TFKopLaporan(TKopLaporan& kop) : kop_(kop) {}

    std::string ESekolah, EMataPelajaran, EKelas, ETanggalUjian, EGuru;

    // The fields in the dialog's order: the field's name, its caption, and
    // its text.
    struct Field {
        const char* name;
        const char* caption;
        std::string TFKopLaporan::*text;
    };
    static const std::vector<Field>& Fields();

    // The project has no heading yet (every value empty).
    bool NoHeading() const;
    // Runs before the dialog shows: the fields take the project's heading.
    void Showing();
    // OK: the fields (single lines, as names are kept, without blanks
    // around them) become the project's heading; a change is an unsaved
    // change of the project.
    void Ok();

  private:
    TKopLaporan& kop_;
};

}  // namespace nilara
