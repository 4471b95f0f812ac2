// TFKisiKisi: the dialog where the teacher types the kisi-kisi: one row per
// item of the test with its KD code and name, and the KKM. "Baca CSV..."
// fills the rows from a map file; OK checks the map as nilara-cli import
// --kd does and keeps it in the project.
#pragma once

#include <string>
#include <vector>

namespace nilara {

class TDataMentah;
class TGlobal;
class TPetaKd;

class TFKisiKisi {
  public:
    TFKisiKisi(TPetaKd& map, const TDataMentah& raw, const TGlobal& global)
        : map_(map), raw_(raw), global_(global) {}

    // Item Rows[i] is item i + 1; a row without code and name is "tanpa KD".
    struct Row {
        std::string Kd, Nama;
    };
    std::vector<Row> Rows;
    std::string EKkm;

    // Runs before the dialog shows: one row per item of the test, filled
    // from the project's map, and its KKM with the user's separator.
    void Showing();
    // The rows of a map file (CSV, or a workbook's first sheet) in place
    // of the typed ones; on an error (thrown, with the CLI's message) the
    // rows stay as they were.
    void BacaCsv(const std::string& path);
    // OK: the rows checked as a map file's (the row a message names counts
    // the captions as row 1, as in a file the grid was written to) and the
    // KKM (a decimal comma taken); on an error (thrown) the project keeps
    // its map. A change is an unsaved change of the project.
    void Ok();

  private:
    TPetaKd& map_;
    const TDataMentah& raw_;
    const TGlobal& global_;
};

}  // namespace nilara
