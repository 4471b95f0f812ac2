/*
 * Keeps a text grid as the working copy of the raw answers and moves data between the two. Row 0
 * and column 0 hold numbering, row 1 holds the key, rows 2 and on hold subjects, column 1 holds
 * names and columns 2 and on hold one answer per item. Loading sizes the grid from the raw counts,
 * writes the key row and attaches a row source that reads the subjects from the raw answer
 * columns. Storing first tries to rewrite only the differing rows in place, and otherwise rebuilds
 * every column. Each edit goes through MarkChanged, which sets gridEdited_, and the rule commands
 * are refused while that flag is set.
 */
#include "views/FormEditDataMentah.h"

#include <algorithm>
#include <vector>

#include "core/AnswerGridSource.h"
#include "core/DataMentah.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "report/CetakSG.h"
#include "report/TextWidth.h"
#include "views/DialogMessages.h"
#include "views/FormImporData.h"
#include "views/FormInfoJawaban.h"
#include "views/FormMemoCetak.h"
#include "views/ItemRuleCommands.h"
#include "views/ItemRuleMessages.h"
#include "views/UserPrompts.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {

namespace {

// Drops the last character of UTF-8 text.
void DropLastChar(std::string& text) {
    // Pops trailing continuation bytes (10xxxxxx) and then the lead byte. For 'a', 0xC3, 0xA9 it
    // pops 0xA9, then pops 0xC3 and stops, leaving "a". Empty text is left as it is.
    while (!text.empty()) {
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) break;
    }
}

}  // namespace

// The grid starts at 3 columns by 4 rows and only takes the data's size in PrepareGrid.
TFEditDatamEntah::TFEditDatamEntah(const EditorContext& context, TFInfoJawaban& infoJawaban,
                                   TFMemoCetak& memoCetak, TFImporData& importer)
    : SG(3, 4),
      raw_(context.raw),
      global_(context.global),
      cetakSG_(context.cetakSG),
      session_(context.session),
      prompts_(context.prompts),
      infoJawaban_(infoJawaban),
      memoCetak_(memoCetak),
      importer_(importer),
      ruleCommands_(context.ruleCommands) {
    GridUpdate update(SG);
    // The one fixed row and the one fixed column are the numbering row 0 and column 0.
    SG.SetFixed(1, 1);
    SG.SetDefaultColWidth(30);
    SG.SetColWidth(0, 60);
    SG.SetColWidth(1, 126);
    SG.SetCell(0, 0, "No.Urut");
    SG.SetCell(1, 0, "Kode/Nama Subyek");
    SG.SetCell(0, 1, msg::kKunciFixed);
}

// Sizes the grid from the raw counts and clears it, but writes no answers; LoadGridFromData fills
// it afterwards.
void TFEditDatamEntah::PrepareGrid() {
    const TDataMentah& raw = raw_;
    GridUpdate update(SG);
    // The old row source is dropped before clearing and resizing, so only the grid's own cells are
    // touched.
    SG.DropRowSource();
    gridEdited_ = false;
    ClearGridCells(SG);
    // The size is the counts plus two, with negative counts taken as 0. For example, JumButir -1
    // gives 2 columns, names and numbering only.
    SG.SetColCount(std::max(raw.JumButir, 0) + 2);
    SG.SetRowCount(std::max(raw.JumSubyek, 0) + 2);
    ClearGridCells(SG);
    // Subject i is numbered on row i+1 and item i on column i+1, so subject 1 sits on row 2.
    for (int i = 1; i <= raw.JumSubyek; ++i) SG.SetCell(0, i + 1, FormatInt(i));
    for (int i = 1; i <= raw.JumButir; ++i) SG.SetCell(i + 1, 0, FormatInt(i));
    SG.SetCell(1, 1, msg::kKunciLabel);
    LJumSubyek = FormatInt(raw.JumSubyek);
    LJumButir = FormatInt(raw.JumButir);
    LJumPilihanJwb = FormatInt(raw.JumPilihan);
    // The cursor is clamped to the new size; MoveTo leaves it where it was when the clamped cell
    // cannot be selected.
    MoveTo(std::min(Col, SG.ColCount() - 1), std::min(Row, SG.RowCount() - 1));
}

void TFEditDatamEntah::LoadGridFromData() {
    PrepareGrid();
    const TDataMentah& raw = raw_;
    GridUpdate update(SG);
    // The key row in one write: its number as prepared, the label, then one
    // cell per answer character ("#" an empty cell).
    const std::string number(SG.Cell(0, 1));
    std::vector<std::string_view> cells{number, msg::kKunciLabel};
    TGlobal::AppendCharCells(raw.Kunci, cells);
    // The row is padded with empty cells up to the column count so that SetCells covers the whole
    // row. It is never cut, even when the key is longer.
    cells.resize(std::max<size_t>(cells.size(), SG.ColCount()));
    SG.SetCells(1, 0, cells);
    ShowSubjectsFromData();
    // The cursor is set straight to the key row's first item, without MoveTo's checks.
    Col = 2;
    Row = 1;
    typedInCell_ = false;
}

// Each answer column adds its cell's text, or '#' for an empty cell, so cells "a", "", "c" give
// "a#c". A row with no filled cell gives "" instead of "###".
std::string TFEditDatamEntah::GridRowToAnswers(int row) const {
    std::string answers;
    bool any = false;
    const std::vector<std::string_view> cells = SG.RowCells(row);
    for (int c = 2; c < SG.ColCount(); ++c) {
        if (cells[c].empty()) {
            answers += '#';
        } else {
            // The whole text of the cell is appended; a cell holding several characters makes the
            // string longer than the item count.
            answers.append(cells[c]);
            any = true;
        }
    }
    return any ? answers : std::string();
}

// Names come from NameCol starting at grid row 2. At most as many subjects as the grid has rows
// are read, so rows deleted from the grid stay hidden.
void TFEditDatamEntah::ShowSubjectsFromData() {
    const TDataMentah& raw = raw_;
    // Rows past JumSubyek are not shown.
    SG.SetRowSource(std::make_shared<AnswerGridSource>(raw.List()), AnswerGridSource::NameCol, 2,
                    std::min(raw.Count(), SubjectsInGrid()));
}

namespace {

// True when these answers are what the grid gives back for them: one
// character per item, or none for a row without any answer.
bool ReadsBackAs(std::string_view answers, int items) {
    // With 3 items, "a#c" reads back, "###" does not (the grid gives "" for it) and "ab" does not.
    return answers.empty() || (answers.size() == static_cast<size_t>(items) &&
                               answers.find_first_not_of('#') != std::string_view::npos);
}

// True when the cells of an answer column give back what they show.
bool OneAnswerEach(const std::vector<std::string_view>& cells) {
    // A cell reads back when it is empty, or holds one character other than '#', which would come
    // back as an empty cell.
    for (size_t c = 2; c < cells.size(); ++c)
        if (!cells[c].empty() && (cells[c].size() != 1 || cells[c][0] == '#')) return false;
    return true;
}

}  // namespace

bool TFEditDatamEntah::StoreChangedRows() {
    const auto* shown = dynamic_cast<const AnswerGridSource*>(SG.RowSource());
    // Returns false, so the full rebuild runs, when no AnswerGridSource is attached, when it reads
    // other columns, or when the grid has fewer subject rows than the columns.
    if (!shown || !shown->Reads(raw_.List()) || SubjectsInGrid() < raw_.Count()) return false;
    // Each row r still stands at row r of the columns, or is past their end.
    // A row rewritten in place moves the names after it: many such rows are
    // stored by rebuilding the columns instead.
    constexpr size_t kMostRewritten = 1024;
    std::vector<int> changed;
    std::vector<std::string_view> cells;
    for (int r = 2; r < SG.RowCount(); ++r) {
        const long long source = SG.SourceRow(r);
        const int index = r - 2;
        if (source >= 0) {
            // A sourced row that is not at its own index means rows were inserted or moved, so the
            // order no longer matches.
            if (source != index) return false;
            // A sourced row is skipped only when its stored answers read back unchanged; otherwise
            // it is rewritten as the grid shows it.
            if (ReadsBackAs(raw_.Items(index).Jwb, ItemsInGrid())) continue;
        } else {
            SG.RowCells(r, cells);
            // A row owned by the grid must hold one answer per cell; otherwise stored and shown
            // answers would differ.
            if (!OneAnswerEach(cells)) return false;
        }
        // Only rows inside the existing columns count towards the limit. Rows appended past the
        // end come last, because r rises, and are never refused here.
        if (index < raw_.Count() && changed.size() >= kMostRewritten) return false;
        changed.push_back(r);
    }
    // The rows to write are copied out of the grid, then the grid lets go of
    // the columns, so that they change in place instead of being copied.
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(changed.size());
    for (int r : changed) rows.emplace_back(SG.Cell(1, r), GridRowToAnswers(r));
    GridUpdate update(SG);
    SG.DropRowSource();
    AnswerColumns& list = raw_.List();
    for (size_t i = 0; i < changed.size(); ++i) {
        const int index = changed[i] - 2;
        // Indexes within the columns are overwritten in place; the rest are added in ascending
        // order, right after the current end.
        if (index < list.Count())
            list.Set(index, rows[i].first, rows[i].second);
        else
            list.Add(rows[i].first, rows[i].second);
    }
    // The same columns, back with the key and the counts.
    raw_.ReplaceAnswers(GridRowToAnswers(1), ItemsInGrid(), std::move(list));
    ShowSubjectsFromData();
    return true;
}

// The fast path is tried first; the full rebuild below runs only when it declines.
void TFEditDatamEntah::StoreGridToData() {
    if (StoreChangedRows()) {
        gridEdited_ = false;
        return;
    }
    AnswerColumns rows;
    // The stored rows show in the grid just as the grid shows them now unless
    // a cell holds what one answer character cannot give back.
    bool readsBack = true;
    std::vector<std::string_view> cells;
    for (int r = 2; r < SG.RowCount(); ++r) {
        // Only rows owned by the grid are checked. After the first failing row, checking stops and
        // readsBack stays false.
        if (readsBack && SG.SourceRow(r) < 0) {
            SG.RowCells(r, cells);
            readsBack = OneAnswerEach(cells);
        }
        // Every grid row becomes one entry, in grid order, so inserted and deleted rows land in
        // place.
        rows.Add(SG.Cell(1, r), GridRowToAnswers(r));
    }
    raw_.ReplaceAnswers(GridRowToAnswers(1), ItemsInGrid(), std::move(rows));
    gridEdited_ = false;
    // Read from the stored rows, the edited rows' own copies and the columns
    // they replaced go.
    if (readsBack) ShowSubjectsFromData();
}

bool TFEditDatamEntah::RefusedForPakets() {
    if (!session_.HasPakets()) return false;
    prompts_.Beep();
    prompts_.ShowMessage(msg::kUbahSubyekPaket);
    return true;
}

// With 30 subjects the grid has 32 rows. The new row 32 is numbered "31" and the cursor moves onto
// it in the same column.
bool TFEditDatamEntah::AddSubject() {
    if (RefusedForPakets()) return false;
    SG.SetRowCount(SG.RowCount() + 1);
    LJumSubyek = FormatInt(SubjectsInGrid());
    Row = SG.RowCount() - 1;
    typedInCell_ = false;
    SG.SetCell(0, Row, FormatInt(SubjectsInGrid()));
    MarkChanged();
    return true;
}

void TFEditDatamEntah::UpdateCaption() {
    Caption = msg::kEditorCaption + session_.FileName();
}

// A cursor left on the key label (1,1) goes to the first subject's first answer.
void TFEditDatamEntah::Showing() {
    UpdateCaption();
    if (Col == 1 && Row == 1) MoveTo(2, 2);
}

void TFEditDatamEntah::Closing() {
    // Storing runs whenever the raw data are marked modified, and Enter alone marks them, so Enter
    // without any edit still leads to a store on close.
    if (raw_.IsModified()) StoreGridToData();
}

void TFEditDatamEntah::MarkChanged() {
    raw_.MarkChanged();
    gridEdited_ = true;
}

bool TFEditDatamEntah::Allowed(char c) const {
    const char last = raw_.LastOptionLetter();
    // '*' plus the letters from 'a' to the last option letter, in either case. With last 'd', the
    // letters a to d, A to D and '*' are allowed.
    return c == '*' || (c >= 'a' && c <= last) || (c >= 'A' && c <= UpperAscii(last));
}

void TFEditDatamEntah::RefuseCharacter() {
    prompts_.Beep();
    prompts_.ShowMessage(msg::kDataSalah + std::string(1, raw_.LastOptionLetter()));
}

bool TFEditDatamEntah::MoveTo(int col, int row) {
    // Selectable refuses negative coordinates and the key label; the count checks refuse cells
    // past the grid.
    if (!Selectable(col, row) || col >= SG.ColCount() || row >= SG.RowCount()) return false;
    Col = col;
    Row = row;
    typedInCell_ = false;
    return true;
}

bool TFEditDatamEntah::KeyPress(std::string_view character) {
    if (character.empty()) return false;
    const char c = character[0];
    // Enter moves right, wraps to the names column of the next row, and on the last cell appends a
    // subject. When adding is refused because of pakets, the cursor stays on the last cell.
    if (character.size() == 1 && c == kEnter) {
        raw_.MarkChanged();  // moving on changes no cell
        if (Col < SG.ColCount() - 1) {
            ++Col;
        } else if (Row < SG.RowCount() - 1) {
            ++Row;
            Col = 1;
        } else if (AddSubject()) {
            Col = 1;
        }
        typedInCell_ = false;
        return true;
    }
    if (!Selectable(Col, Row)) return false;  // the key label takes no text
    const bool backspace = character.size() == 1 && c == kBackspace;
    // In answer columns only Backspace or one allowed single-byte character is accepted; multibyte
    // characters are refused with the message.
    if (InAnswerColumn() && !backspace && !(character.size() == 1 && Allowed(c))) {
        RefuseCharacter();
        return false;
    }
    // A name takes no character a project file cannot carry.
    const std::string typed = InAnswerColumn() ? std::string(character) : CleanName(character);
    // A name character that CleanName removes entirely is refused without a beep or a message.
    if (!backspace && typed.empty()) return false;
    // The first key after the cursor arrives replaces the text. With a cell holding "b", typing
    // 'c' gives "c", and Backspace right after arrival gives "".
    std::string text = typedInCell_ ? std::string(SG.Cell(Col, Row)) : std::string();
    if (backspace) {
        // The cell's text is selected when the cursor arrives: Backspace
        // removes it all; after typing it removes the last character.
        if (typedInCell_) DropLastChar(text);
    } else {
        text.append(typed);
    }
    SG.SetCell(Col, Row, text);
    typedInCell_ = true;
    MarkChanged();
    return true;
}

// Runs after each key: an answer cell is trimmed and cut to its first character. gridEdited_ is
// set only when the cell's text actually changed.
void TFEditDatamEntah::KeyUp() {
    if (!InAnswerColumn()) return;
    const std::string_view trimmed = Trim(SG.Cell(Col, Row));
    std::string text(trimmed);
    if (CharCount(trimmed) > 1) {
        prompts_.Beep();
        prompts_.ShowMessage(msg::kSatuJawaban);
        text = std::string(FirstChars(trimmed, 1));
    }
    if (text != SG.Cell(Col, Row)) {
        SG.SetCell(Col, Row, text);
        gridEdited_ = true;
    }
    raw_.MarkChanged();
}

void TFEditDatamEntah::Paste(std::string_view text) {
    std::vector<std::string_view> lines;
    // Using <= makes text that ends with '\n' produce a final empty line, which is then dropped
    // below. For example, "a\tb\r\nc\n" gives the lines "a\tb" and "c".
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final line break
    if (lines.empty()) return;

    const int startCol = Col, startRow = Row;
    bool refused = false, changed = false;
    GridUpdate update(SG);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = startRow + static_cast<int>(i);
        // Pasting past the last subject adds subjects.
        if (row >= SG.RowCount() && !AddSubject()) break;
        std::string_view rest = lines[i];
        for (int col = startCol;; ++col) {
            const size_t tab = rest.find('\t');
            const std::string_view field = rest.substr(0, tab);
            // Fields past the last column, or on the key label, are skipped but still consumed, so
            // the fields after them keep their columns.
            if (col < SG.ColCount() && Selectable(col, row)) {
                if (col == 1) {
                    SG.SetCell(col, row, CleanName(field));
                    changed = true;
                } else {
                    const std::string_view answer = Trim(field);
                    // A trimmed empty field clears the cell. A longer or disallowed field leaves
                    // the cell unchanged, and a single message is shown after the paste.
                    if (answer.empty() || (answer.size() == 1 && Allowed(answer[0]))) {
                        SG.SetCell(col, row, answer);
                        changed = true;
                    } else {
                        refused = true;
                    }
                }
            }
            if (tab == std::string_view::npos) break;
            rest.remove_prefix(tab + 1);
        }
    }
    // The cursor returns to the block's top-left cell, ready to replace its text.
    Col = startCol;
    Row = startRow;
    typedInCell_ = false;
    if (changed) MarkChanged();
    if (refused) RefuseCharacter();
}

// The rectangle is inclusive and the corners may come in any order. Cells (2,2) to (3,3) holding
// a, b, c and d give "a\tb\nc\td\n".
std::string TFEditDatamEntah::Copy(int col0, int row0, int col1, int row1) const {
    std::string out;
    for (int r = std::min(row0, row1); r <= std::max(row0, row1); ++r) {
        for (int c = std::min(col0, col1); c <= std::max(col0, col1); ++c) {
            if (c != std::min(col0, col1)) out += '\t';
            out.append(SG.Cell(c, r));
        }
        out += '\n';
    }
    return out;
}

void TFEditDatamEntah::Renumber(int fromRow) {
    // Row r is numbered r-1, starting no higher than row 2, so the key row keeps its label.
    for (int r = std::max(fromRow, 2); r < SG.RowCount(); ++r) SG.SetCell(0, r, FormatInt(r - 1));
}

void TFEditDatamEntah::SisipkanSubyek() {
    if (RefusedForPakets()) return;
    // On the key row, the new subject goes before the first subject.
    if (Row == 1) Row = 2;
    const int row = std::min(Row, SG.RowCount());
    GridUpdate update(SG);
    AddSubject();
    // The appended row moves up to the cursor, the rows below move down.
    SG.DeleteRow(SG.RowCount() - 1);
    SG.InsertRow(row);
    Renumber(row);
    Row = row;
    typedInCell_ = false;
}

void TFEditDatamEntah::HapusSubyek() {
    if (Row == 1) {
        prompts_.ShowMessage(msg::kTidakBisaHapusKunci);
        return;
    }
    if (RefusedForPakets()) return;
    if (!prompts_.Confirm(FormatMessage(msg::kYakinHapusSubyek, SG.Cell(1, Row)))) return;
    GridUpdate update(SG);
    SG.DeleteRow(Row);
    Renumber(Row);
    LJumSubyek = FormatInt(SubjectsInGrid());
    // Deleting the last subject moves the cursor up, onto the key row when no subject is left.
    if (Row >= SG.RowCount()) Row = SG.RowCount() - 1;
    // Back in the key row from the name column: not onto the key label.
    if (!Selectable(Col, Row) && 2 < SG.ColCount()) Col = 2;
    typedInCell_ = false;
    MarkChanged();
}

void TFEditDatamEntah::HapusButirSoal() {
    if (RefusedForPakets()) return;
    if (!InAnswerColumn()) {
        prompts_.ShowMessage(msg::kTidakAdaButir);
        return;
    }
    if (ItemsInGrid() <= 0) {
        prompts_.ShowMessage(msg::kTidakAdaLagi);
        return;
    }
    // The item's number is the column minus one, so column 2 is item 1.
    if (!prompts_.Confirm(FormatMessage(msg::kYakinHapusButir, FormatInt(Col - 1)))) return;
    GridUpdate update(SG);
    // Each row from the key down shifts left from the cursor's column and gets an empty cell at
    // the end. The now-blank last column is then removed.
    for (int r = 1; r < SG.RowCount(); ++r) {
        std::vector<std::string_view> cells = SG.RowCells(r);
        std::vector<std::string> shifted(cells.begin(), cells.end());
        shifted.erase(shifted.begin() + Col);
        shifted.emplace_back();
        SG.SetCells(r, 0, {shifted.begin(), shifted.end()});
    }
    SG.SetColCount(SG.ColCount() - 1);
    LJumButir = FormatInt(ItemsInGrid());
    // Deleting the last column moves the cursor to the new last column, never left of the names.
    if (Col >= SG.ColCount()) Col = std::max(SG.ColCount() - 1, 1);
    if (!Selectable(Col, Row)) {
        // No answer column left in the key row: the first subject's name.
        if (2 < SG.ColCount()) {
            Col = 2;
        } else if (Row + 1 < SG.RowCount()) {
            ++Row;
        }
    }
    typedInCell_ = false;
    MarkChanged();
}

bool TFEditDatamEntah::SaveFirst() {
    // A save whose file dialog was cancelled keeps the unsaved answers.
    return session_.SaveFirst([this] { return prompts_.AskSaveFirst(); },
                              [this] { return Simpan(); });
}

void TFEditDatamEntah::BuatFileBaru() {
    if (!SaveFirst()) return;
    if (!prompts_.ShowInfoJawaban(infoJawaban_)) return;
    StartNewData(infoJawaban_);
    UpdateCaption();
}

void TFEditDatamEntah::StartNewData(const TFInfoJawaban& size) {
    SG.ReserveRows(size.JumSubyek + 2);
    session_.NewData(size.JumSubyek, size.JumButir, size.JumPilihan);
    PrepareGrid();
}

bool TFEditDatamEntah::Simpan() {
    try {
        // The session calls StoreGridToData while saving, so the grid's edits reach the raw
        // answers before they are written.
        const bool saved = session_.Save(
            [this](const std::string& proposed) {
                return prompts_.AskSaveProject(DialogOwner::Editor, proposed);
            },
            [this] { StoreGridToData(); });
        UpdateCaption();
        return saved;
    } catch (...) {
        // The caption is refreshed even when saving throws, then the error is passed on.
        UpdateCaption();
        throw;
    }
}

void TFEditDatamEntah::BacaFile() {
    if (!SaveFirst()) return;
    try {
        if (const auto path = prompts_.AskOpenProject(DialogOwner::Editor)) {
            OpenProjectFile(session_, prompts_, *path);  // all or nothing
            // The grid is reloaded only when a file was chosen and opened.
            LoadGridFromData();
        }
    } catch (...) {
        UpdateCaption();
        throw;
    }
    UpdateCaption();
}

void TFEditDatamEntah::ImporData() {
    if (!SaveFirst()) return;
    RunImport();
}

bool TFEditDatamEntah::RunImport(const std::string& startPath) {
    importer_.StartPath = startPath;
    if (!prompts_.ShowImportWizard(importer_)) return false;
    // The session takes the wizard's results before the importer is cleared, so nothing is lost by
    // clearing it.
    session_.TakeImported(importer_.Imported(), importer_.Report.Texts, importer_.Options.Forms,
                          importer_.ImportedPakets());
    session_.TakeImportedKdMap(importer_.KdRows, importer_.Kkm);
    importer_.Clear();
    importer_.ForgetKd();
    LoadGridFromData();
    UpdateCaption();
    return true;
}

void TFEditDatamEntah::Cetak() {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    builder.SetAllWidths(2);
    // The number column is 7 wide, the names 16, and each answer column 2, in the builder's width
    // units.
    builder.SetWidth(0, 7);
    builder.SetWidth(1, 16);
    builder.LastRepeatedCol = 1;
    builder.Header = {"DATA MENTAH",
                      "===========",
                      "",
                      "Jumlah Subyek= " + LJumSubyek,
                      "Jumlah Butir Soal= " + LJumButir,
                      "Jumlah Pilihan Jawaban= " + LJumPilihanJwb};
    builder.Memo = &memoCetak_.MCetak;
    builder.Build(true);
    prompts_.ShowPreview();
}

bool TFEditDatamEntah::RefusedForRules() {
    // Without rule commands, every rule command is refused silently.
    if (!ruleCommands_) return true;
    // gridEdited_ is cleared only by PrepareGrid and by storing, so a save is needed first.
    if (gridEdited_) {
        prompts_.Beep();
        prompts_.ShowMessage(msg::kSimpanDuluAturan);
        return true;
    }
    return false;
}

void TFEditDatamEntah::AnulirSoal() {
    if (!OnKeyRowItem(Col, Row)) {
        prompts_.ShowMessage(msg::kTidakAdaButir);
        return;
    }
    // The key row's column is one more than the 1-based item number passed on.
    if (!RefusedForRules()) ruleCommands_->AnulirSoal(Col - 1);
}

void TFEditDatamEntah::KunciGanda() {
    if (!OnKeyRowItem(Col, Row)) {
        prompts_.ShowMessage(msg::kTidakAdaButir);
        return;
    }
    if (!RefusedForRules()) ruleCommands_->KunciGanda(Col - 1);
}

void TFEditDatamEntah::RiwayatPerubahan() {
    if (!RefusedForRules()) ruleCommands_->RiwayatPerubahan();
}

CellStyle TFEditDatamEntah::Style(int col, int row) const {
    const TGlobal& g = global_;
    // The fixed row and column come before the labels, so cell (1,0) is styled as fixed.
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 1 || row == 1) return styles::Label(g);
    return {colors::kWhite, colors::kBlack, false, CellAlign::Left, 5, 0};
}

}  // namespace nilara
