// TFPetaPaket: the grid where a teacher types the map of several pakets
// instead of choosing a file: one row per position of a paket (paket, nomor,
// induk, opsi). The rows are checked as a map file's would be, and can be
// saved as such a file to be used again.
#pragma once

#include <string>
#include <vector>

#include "core/FormMap.h"

namespace nilara {

class TFPetaPaket {
  public:
    // The four columns, as a map file's header names them.
    static constexpr const char* kHeader[4] = {"paket", "nomor", "induk", "opsi"};

    struct Row {
        std::string Paket, Nomor, Induk, Opsi;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows;

    // One row per position of each paket, its induk the same number and its
    // opsi empty (the master's order): the teacher then types where a paket
    // differs. Rows already typed are replaced.
    void IsiDari(const std::vector<std::string>& pakets, int items);
    // An empty row before `at` (at the end when `at` is past it).
    void TambahBaris(size_t at);
    // Row `at` taken out (nothing when there is none).
    void HapusBaris(size_t at);

    // The rows checked as a map file holding them would be: a message names
    // the row of that file (its header being row 1). Throws FormMapError.
    FormMap Periksa() const;

    // The rows as a map file with the header ImportWizard's reader takes,
    // delimited as the user's spreadsheets expect (';' beside a decimal
    // comma); throws NilaraError with the program's messages.
    void SimpanCsv(const std::string& path, char decimalSeparator) const;
};

}  // namespace nilara
