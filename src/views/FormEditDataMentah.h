// TFEditDatamEntah: the raw data editor. The grid is the working copy of the
// raw answers: row 1 holds the key, rows 2.. the subjects, column 1 the names
// and columns 2.. one answer letter per item. The subjects' rows read from the
// raw answers' columns until edited. The raw answer set is rebuilt from the
// grid before every save and when the window closes after a change.
#pragma once

#include <string>

#include "core/TextGrid.h"
#include "views/CellStyle.h"
#include "views/DesktopPrompts.h"

namespace nilara {

class ItemRuleCommands;
class ProjectSession;
class TCetakSG;
class TDataMentah;
class TFImporData;
class TFInfoJawaban;
class TFMemoCetak;
class TGlobal;

// What the editor works on: the raw answers it edits, the run's settings,
// the report builder for "Cetak", the project workflows and the prompts.
struct EditorContext {
    TDataMentah& raw;
    const TGlobal& global;
    TCetakSG& cetakSG;
    ProjectSession& session;
    DesktopPrompts& prompts;
    // The commands on an item's rule offered on the key row, if any.
    ItemRuleCommands* ruleCommands = nullptr;
};

class TFEditDatamEntah {
  public:
    TFEditDatamEntah(const EditorContext& context, TFInfoJawaban& infoJawaban,
                     TFMemoCetak& memoCetak, TFImporData& importer);

    TextGrid SG;
    int Col = 2;  // the cursor
    int Row = 2;
    std::string LJumSubyek = "XX";
    std::string LJumButir = "XX";
    std::string LJumPilihanJwb = "XX";
    std::string Caption;

    // Grid <-> raw answers.
    void PrepareGrid();
    // New empty data of the size the new-data dialog gave, in the raw answers
    // and the grid. Room for the rows is made first, so that running out of
    // memory fails while everything is still as it was.
    void StartNewData(const TFInfoJawaban& size);
    void LoadGridFromData();
    void StoreGridToData();
    std::string GridRowToAnswers(int row) const;
    // A subject row at the end; false (and the user told why) when the
    // project was given as several pakets.
    bool AddSubject();
    void UpdateCaption();
    // The grid is the working copy: its rows and columns are the counts until
    // it is stored into the raw answers.
    int SubjectsInGrid() const { return SG.RowCount() - 2; }
    int ItemsInGrid() const { return SG.ColCount() - 2; }

    // The window is shown / closes.
    void Showing();
    void Closing();

    // Keys, in the order the grid receives them. KeyPress returns false when
    // the key was refused (beep and message already given); an accepted
    // character is typed into the current cell.
    bool KeyPress(std::string_view character);
    static constexpr char kEnter = '\r';
    static constexpr char kBackspace = '\b';
    void KeyUp();
    // The cursor moves (arrow keys, mouse); cells that cannot be selected are
    // refused.
    bool MoveTo(int col, int row);
    static bool Selectable(int col, int row) {
        return col >= 1 && row >= 1 && !(col == 1 && row == 1);
    }

    // Paste a block of tab-separated rows at the cursor, each character
    // checked as if typed; copy a block out as tab-separated rows.
    void Paste(std::string_view text);
    std::string Copy(int col0, int row0, int col1, int row1) const;

    // Commands. A project given as several pakets keeps each subject's paket
    // by its place in the list: adding, inserting or deleting subjects or
    // items is refused there with a message (answers may still be edited).
    void TambahSubyek() { AddSubject(); }
    void SisipkanSubyek();
    void HapusSubyek();
    void HapusButirSoal();
    void BuatFileBaru();
    // True when the data were saved (false when the file dialog was cancelled).
    bool Simpan();
    void BacaFile();
    // "Impor Data...": the save-first question, then the import wizard.
    void ImporData();
    // The wizard alone: true when its answers became the raw answers and
    // the grid (new, unsaved data under the default name).
    bool RunImport(const std::string& startPath = {});
    void Cetak();
    // On the key row's cell of the cursor's item: "Anulir Soal...", "Kunci
    // Ganda..." and "Riwayat Perubahan..." (ItemRuleCommands). Refused, with
    // the reason, while the grid holds changes not stored into the raw
    // answers, since the scores are made from those.
    void AnulirSoal();
    void KunciGanda();
    void RiwayatPerubahan();
    // The cell takes those commands: a key row cell of an item.
    bool OnKeyRowItem(int col, int row) const {
        return row == 1 && col >= 2 && col < SG.ColCount();
    }

    CellStyle Style(int col, int row) const;

  private:
    // The save-first question; true when the calling command may go on.
    bool SaveFirst();
    // True, with a beep and the reason, when the project has pakets.
    bool RefusedForPakets();
    bool InAnswerColumn() const { return Col >= 2; }
    bool Allowed(char c) const;
    void RefuseCharacter();
    void MarkChanged();
    // True, with the reason, when the item's rule cannot change now.
    bool RefusedForRules();
    void Renumber(int fromRow);
    // The subjects' rows read from the raw answers' columns.
    void ShowSubjectsFromData();
    // StoreGridToData when the grid's rows are still those of the raw
    // answers' columns, in their order: only the rows that differ are written
    // into the columns in place. False (nothing done) otherwise.
    bool StoreChangedRows();

    TDataMentah& raw_;
    const TGlobal& global_;
    TCetakSG& cetakSG_;
    ProjectSession& session_;
    DesktopPrompts& prompts_;
    TFInfoJawaban& infoJawaban_;
    TFMemoCetak& memoCetak_;
    TFImporData& importer_;
    ItemRuleCommands* ruleCommands_;
    bool typedInCell_ = false;  // the next character replaces the cell's text until one is typed
    // The grid holds an edit that is not in the raw answers yet.
    bool gridEdited_ = false;
};

}  // namespace nilara
