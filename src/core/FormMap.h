// Several forms of one test (paket A, B, C...): the same items printed in
// another order, often with their options shuffled. The map tells, for each
// paket and each position on it, the master item it holds and the paket's
// option letters in master letters, so that every subject's answers can be
// brought back to the master order before anything is scored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace nilara {

// A row of a map as written, before the check.
struct FormMapRow {
    long long Line = 0;  // 1-based line of the file, for the messages
    std::string Paket, Nomor, Induk, Opsi;
};

// A map that cannot be used: every problem found, each naming the paket,
// the position and the item where there is one. The message is all of them,
// one to a line.
class FormMapError : public ImportError {
  public:
    explicit FormMapError(std::vector<std::string> problems);
    std::vector<std::string> Problems;
};

struct FormSlot {
    int Item = 0;  // 1-based master item
    // For each of the paket's option letters, the master letter (lower
    // case); empty: the same order as the master.
    std::string Options;
    bool operator==(const FormSlot&) const = default;
};

struct Form {
    std::string Paket;            // as first written in the map
    std::vector<FormSlot> Slots;  // by position - 1
    bool operator==(const Form&) const = default;
};

class FormMap {
  public:
    // More pakets than any printed test has; the subjects' pakets are kept small.
    static constexpr int kMaxPakets = 100;

    FormMap() = default;
    // Checks the rows: every position of a paket used once, every master item
    // placed once on every paket, each opsi a permutation of the option
    // letters. Throws FormMapError naming every problem.
    static FormMap FromRows(const std::vector<FormMapRow>& rows);

    bool Empty() const { return forms_.empty(); }
    int Items() const { return items_; }
    const std::vector<Form>& Forms() const { return forms_; }
    // The index of `paket` (compared without the blanks around it and in
    // either case), or -1.
    int Find(std::string_view paket) const;

    // A subject's answers (or a key) in the paket's order and letters, in
    // the master's. Letters keep their case; blanks, empty cells and letters
    // the opsi does not name stay as they are; a row without answers stays
    // empty. Throws InputError for more answers than the map has items.
    std::string ToMaster(int form, std::string_view answers) const;
    // Back: master answers as the subject's own paket numbers them.
    std::string ToPaket(int form, std::string_view master) const;
    // One master letter as the paket prints it at 0-based `position`.
    char PaketLetter(int form, size_t position, char master) const;

    bool operator==(const FormMap&) const = default;

  private:
    std::vector<Form> forms_;
    int items_ = 0;
};

}  // namespace nilara
