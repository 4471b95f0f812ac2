// "Anulir Soal...", "Kunci Ganda..." and "Riwayat Perubahan...": the
// commands on an item's rule that Statistik Butir and the raw data editor's
// key row share. Each asks, confirms, changes the rule (every subject is
// scored again and every analysis is out of date), lets the caller bring its
// window up to date, then shows each subject's score before and after.
#pragma once

#include <functional>
#include <string>

namespace nilara {

class AnalysisRunner;
class TDataMentah;
class TFPerubahanSkor;
class UserPrompts;
struct ResultTable;

class ItemRuleCommands {
  public:
    ItemRuleCommands(const TDataMentah& raw, AnalysisRunner& runner, UserPrompts& prompts,
                     TFPerubahanSkor& changes);

    // What the caller shows again after a change, before the scores'
    // window opens.
    using Refresh = std::function<void()>;

    // Voids the item (1-based): every subject credited with it, or not
    // counted; on a voided item, the other way or back to its key. True
    // when the item's rule changed.
    bool AnulirSoal(int item, const Refresh& refresh = {});
    // The letters taken as right for the item, at least two; its key row's
    // letter alone takes it back to one key.
    bool KunciGanda(int item, const Refresh& refresh = {});
    // The log of changes: the one chosen is undone (its item's latest).
    bool RiwayatPerubahan(const Refresh& refresh = {});

  private:
    // The key row's letter of the item, upper case, or 0.
    char KeyOf(int item) const;
    void Changed(ResultTable table, const Refresh& refresh);

    const TDataMentah& raw_;
    AnalysisRunner& runner_;
    UserPrompts& prompts_;
    TFPerubahanSkor& changes_;
};

}  // namespace nilara
