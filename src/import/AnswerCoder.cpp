/*
 * Codes a sheet's cells into a TDataMentah of names and answer letters, plus an ImportReport.
 * CodeAnswers builds a Coder. When layout.TextAnswers is set, Coder::LetterTexts must letter each
 * item's texts before any Key or Row call, because Code reads those letters. The key is coded
 * directly, or through MasterKey when a FormMap applies. Each data row is then coded by Row and,
 * with a map, converted from its paket's order to the master's. The Coder accumulates the highest
 * letter seen and the blank count, which become the report's Options and Blanks.
 */
#include "import/AnswerCoder.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>

#include "core/Errors.h"
#include "core/Limits.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "import/AnswerCoding.h"
#include "import/ImportMessages.h"
#include "import/TextJoin.h"

namespace nilara {

namespace {

constexpr int kMaxOptions = 5;

// Only ASCII capitals are lowered, so "Ya" and "YA" both fold to "ya", while bytes of other
// characters stay as they are.
std::string Folded(std::string_view text) {
    std::string folded(TrimCell(text));
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return folded;
}

// Each item's option texts, lettered in case-insensitive order.
class TextLetters {
  public:
    // A cell of texts joined by ", " is a checkbox answer of several marks
    // when every part is itself one of the item's texts.
    void Collect(std::string_view cell) {
        // A cell holding ", " waits until Settle, because whether it lists marks depends on texts
        // from other rows.
        const std::string folded = Folded(cell);
        if (folded.empty() || folded == "-") return;
        if (folded.find(", ") != std::string::npos)
            joined_.insert(folded);
        else
            texts_.emplace(folded, std::string(TrimCell(cell)));
    }
    // Runs after every Collect for the item. Joined cells whose parts are not all known texts
    // become texts of their own, and more than kMaxOptions texts throw. The rest are lettered in
    // the map's sorted folded order, so "tidak" and "ya" get 'a' and 'b'.
    void Settle(int item) {
        for (const std::string& joined : joined_) {
            // Not marks: a text of its own that holds a comma.
            if (Parts(joined).empty()) texts_.emplace(joined, joined);
        }
        if (texts_.size() > static_cast<size_t>(kMaxOptions)) {
            std::string list;
            for (const auto& [folded, shown] : texts_) AppendJoined(list, shown, ", ");
            throw ImportError(FormatMessage(
                msg::kImportTooManyTexts,
                {FormatInt(item), FormatInt(static_cast<long long>(texts_.size())), list}));
        }
        char letter = 'a';
        for (const auto& [folded, shown] : texts_) {
            // The keys are folded, while shown_ keeps the spelling of the first occurrence, which
            // is the key's when the key holds it.
            letters_[folded] = letter++;
            shown_.push_back(shown);
        }
    }
    CodedAnswer Code(std::string_view cell) const {
        const std::string folded = Folded(cell);
        // Non-answers carry '*', the same placeholder that Row fills answers with.
        if (folded.empty() || folded == "-") return {CodedAnswer::Blank, '*'};
        const auto found = letters_.find(folded);
        if (found != letters_.end()) return {CodedAnswer::Answer, found->second};
        // A cell that has no letter of its own but consists wholly of known texts is several
        // marks; anything else is invalid.
        if (!Parts(folded).empty()) return {CodedAnswer::Multiple, '*'};
        return {CodedAnswer::Invalid, '*'};
    }
    const std::vector<std::string>& Shown() const { return shown_; }

  private:
    // The parts of a joined cell when all are known texts, else none.
    std::vector<std::string> Parts(const std::string& joined) const {
        std::vector<std::string> parts;
        size_t start = 0;
        for (;;) {
            const size_t at = joined.find(", ", start);
            // When `at` is npos the count passed is npos too, which takes the rest of the string.
            std::string part = joined.substr(start, at == std::string::npos ? at : at - start);
            // One unknown part discards the whole split, so "ya, x" yields none unless "x" is
            // itself a text.
            if (!texts_.count(part)) return {};
            parts.push_back(std::move(part));
            if (at == std::string::npos) return parts;
            start = at + 2;
        }
    }

    std::map<std::string, std::string> texts_;  // folded -> as first written
    std::set<std::string> joined_;
    std::unordered_map<std::string, char> letters_;
    std::vector<std::string> shown_;
};

// CodeAnswer of every one-character cell.
const std::array<CodedAnswer, 256> kSingleCell = [] {
    // Built once at static initialisation from CodeAnswer on every byte value, so Code's
    // one-character path gives CodeAnswer's result.
    std::array<CodedAnswer, 256> coded;
    for (int c = 0; c < 256; ++c) {
        const char one = static_cast<char>(c);
        coded[c] = CodeAnswer(std::string_view(&one, 1));
    }
    return coded;
}();

class Coder {
  public:
    Coder(const CellGrid& cells, const ImportLayout& layout, const ImportOptions& options,
          ImportReport& report)
        : cells_(cells), layout_(layout), options_(options), report_(report) {
        // Options 0 means not fixed, otherwise 1 to 5 are allowed. limit_ is the highest allowed
        // letter: 4 gives 'd', and 0 leaves 'e'.
        if (options.Options != 0 && (options.Options < 1 || options.Options > kMaxOptions))
            throw ImportError(FormatMessage(msg::kImportOptionsRange, FormatInt(options.Options)));
        limit_ = options.Options ? static_cast<char>('a' + options.Options - 1) : 'e';
    }

    // Key cells are collected first so that their spelling is shown. Only rows that Subject
    // accepts add texts.
    void LetterTexts(const KeyCells& key) {
        const size_t items = layout_.ItemColumns.size();
        letters_.resize(items);
        // The key first: its spelling is the one shown.
        for (size_t i = 0; i < items; ++i) letters_[i].Collect(key.Cells[i]);
        std::vector<std::string_view> row;
        for (size_t r = layout_.FirstDataRow; r < cells_.RowCount(); ++r) {
            if (!Subject(r)) continue;
            cells_.RowInto(r, row);
            for (size_t i = 0; i < items; ++i) letters_[i].Collect(At(row, layout_.ItemColumns[i]));
        }
        for (size_t i = 0; i < items; ++i) {
            letters_[i].Settle(static_cast<int>(i + 1));
            // For each item, report_.Texts receives the shown texts in letter order.
            report_.Texts.push_back(letters_[i].Shown());
        }
    }

    std::string Key(const KeyCells& key) {
        std::string coded;
        for (size_t i = 0; i < key.Cells.size(); ++i) {
            const CodedAnswer a = Code(key.Cells[i], i);
            // The key rejects invalid cells, multiple marks and letters past limit_. A blank key
            // cell passes and is stored as '*'.
            if (a.What == CodedAnswer::Invalid || a.What == CodedAnswer::Multiple ||
                (a.What == CodedAnswer::Answer && a.Letter > limit_))
                throw ImportError(FormatMessage(
                    msg::kImportKeyCell,
                    {FormatInt(static_cast<long long>(i + 1)), EchoText(key.Cells[i])}));
            // Key letters count toward highest_: a key using 'd' makes Options at least 4 when it
            // is not fixed.
            Seen(a.Letter);
            coded += a.Letter;
        }
        return coded;
    }

    // Data rows exclude the key and header rows, empty rows, skipped rows and the key rows of each
    // paket.
    bool Subject(size_t r) const {
        return r != layout_.KeyRow && r != layout_.HeaderRow && !cells_.RowEmpty(r) &&
               !std::ranges::count(layout_.SkippedRows, r) &&
               !std::ranges::count(layout_.KeyRows, r);
    }

    // The row as a subject's name and answers, or false for a row with
    // neither name nor answer.
    bool Row(size_t r, std::vector<std::string_view>& row, std::string& subjectName,
             std::string& answers) {
        cells_.RowInto(r, row);
        std::string name;
        // Trimmed parts from every name column are joined by single spaces, with empty parts
        // dropped: "A", "", "B" gives "A B".
        for (size_t c : layout_.NameColumns) {
            const std::string_view part = TrimCell(At(row, c));
            if (part.empty()) continue;
            if (!name.empty()) name += ' ';
            name += part;
        }
        const size_t items = layout_.ItemColumns.size();
        // Blank, multiple and invalid cells all leave the '*' put here.
        answers.assign(items, '*');
        // `any` is set by a name, an answer, a non-empty cell coded as blank (such as "-"), a
        // multiple mark or an invalid cell.
        bool any = !name.empty();
        long long blanks = 0;
        // Locals, not members: the answers' char stores would make the
        // compiler reload every member for each cell.
        const size_t* columns = layout_.ItemColumns.data();
        const std::string_view* stored = row.data();
        const size_t storedCount = row.size();
        char* out = answers.data();
        const char limit = limit_;
        char highest = highest_;
        for (size_t i = 0; i < items; ++i) {
            const size_t c = columns[i];
            // Item columns beyond the stored cells of the row read as empty.
            const std::string_view cell = c < storedCount ? stored[c] : std::string_view();
            const CodedAnswer a = Code(cell, i);
            switch (a.What) {
                case CodedAnswer::Answer:
                    // A letter past the limit goes to Invalid along with the letter, which chooses
                    // the message in Error mode or otherwise makes the cell a logged blank.
                    if (a.Letter <= limit) {
                        out[i] = a.Letter;
                        highest = Highest(highest, a.Letter);
                        any = true;
                    } else {
                        Invalid(r, c, cell, a.Letter);
                    }
                    break;
                case CodedAnswer::Blank:
                    ++blanks;
                    if (!TrimCell(cell).empty()) any = true;
                    break;
                case CodedAnswer::Multiple:
                    ++report_.Multiples;
                    Problem(r, c, cell, msg::kImportCellMultiple);
                    any = true;
                    break;
                case CodedAnswer::Invalid:
                    Invalid(r, c, cell, 0);
                    any = true;
                    break;
            }
        }
        // Stored before the empty check. A row with no answer cannot have raised it.
        highest_ = highest;
        if (!any) return false;
        // Blanks in rows that are dropped as empty are not counted.
        blanks_ += blanks;
        subjectName = CleanName(name);
        return true;
    }

    long long Blanks() const { return blanks_; }
    int Options() const {
        // Without fixed Options the count is the highest letter seen, with a minimum of 1: 'c'
        // gives 3, and nothing seen ('a' - 1) gives 1.
        return options_.Options ? options_.Options : std::max(1, highest_ - 'a' + 1);
    }

  private:
    static std::string_view At(const std::vector<std::string_view>& row, size_t c) {
        return c < row.size() ? row[c] : std::string_view();
    }

    CodedAnswer Code(std::string_view cell, size_t item) const {
        // With text answers every cell is looked up in its item's lettering, which therefore must
        // already be settled.
        if (layout_.TextAnswers) return letters_[item].Code(cell);
        // Nearly every cell is one character: looked up, not worked out.
        if (cell.size() == 1) return kSingleCell[static_cast<unsigned char>(cell[0])];
        return CodeAnswer(cell);
    }

    static char Highest(char highest, char letter) {
        return letter != '*' && letter > highest ? letter : highest;
    }
    void Seen(char letter) { highest_ = Highest(highest_, letter); }

    void Invalid(size_t r, size_t c, std::string_view cell, char letter) {
        // In Error mode the call throws. A letter with no fixed options reports the count it would
        // need ('f' gives 6), a letter with fixed options reports the limit, and a non-letter cell
        // is reported as invalid. Otherwise the cell is counted and logged as a blank.
        if (options_.Invalid == InvalidCells::Error) {
            const long long line = static_cast<long long>(r + 1);
            const std::string row = FormatInt(line), column = ColumnLabel(layout_, c),
                              text = EchoText(cell);
            if (letter && !options_.Options)
                throw InvalidCellError(
                    FormatMessage(msg::kImportTooManyOptions,
                                  {text, row, column, FormatInt(letter - 'a' + 1)}),
                    line, column, text, false);
            if (letter)
                throw InvalidCellError(
                    FormatMessage(msg::kImportBeyondOptions,
                                  {text, row, column, FormatInt(options_.Options)}),
                    line, column, text, false);
            throw InvalidCellError(FormatMessage(msg::kImportInvalidCell, {text, row, column}),
                                   line, column, text, true);
        }
        ++report_.Invalids;
        Problem(r, c, cell, msg::kImportCellInvalidBlank);
    }

    void Problem(size_t r, size_t c, std::string_view cell, const char* what) {
        // The list stops at kMaxProblems, while the report's counters go on counting.
        if (report_.Problems.size() >= ImportReport::kMaxProblems) return;
        report_.Problems.push_back(
            {static_cast<long long>(r + 1), ColumnLabel(layout_, c), EchoText(cell), what});
    }

    const CellGrid& cells_;
    const ImportLayout& layout_;
    const ImportOptions& options_;
    ImportReport& report_;
    std::vector<TextLetters> letters_;
    char limit_ = 'e';
    // 'a' - 1 stands for no letter seen yet.
    char highest_ = 'a' - 1;
    long long blanks_ = 0;
};

// The paket of sheet row `r`, as its index in the map; an empty cell is -1
// where `emptyIsMaster` (a key row without a paket is the master's).
int PaketOfRow(const CellGrid& cells, const ImportLayout& layout, const FormMap& map, size_t r,
               bool emptyIsMaster) {
    const std::string_view cell = cells.Cell(r, layout.FormColumn);
    // A key row with an empty paket cell gets -1 and keeps its own order. For a subject row an
    // unknown or empty paket throws, with the 1-based row.
    if (emptyIsMaster && TrimCell(cell).empty()) return -1;
    const int form = map.Find(cell);
    if (form >= 0) return form;
    const std::string column = ColumnLabel(layout, layout.FormColumn), text = EchoText(cell);
    throw InvalidCellError(FormatMessage(msg::kImportUnknownPaket,
                                         {text, FormatInt(static_cast<long long>(r + 1)), column}),
                           static_cast<long long>(r + 1), column, text, true);
}

// The master key from the key row of each paket, which must all agree.
std::string MasterKey(Coder& coder, const CellGrid& cells, const ImportLayout& layout,
                      const FormMap& map, const KeyCells& first) {
    std::vector<size_t> rows = layout.KeyRows;
    // With no key rows listed, the key's own row is used. first.Row is 1-based, hence the minus
    // one.
    if (rows.empty()) rows.push_back(static_cast<size_t>(first.Row - 1));
    std::string master;
    std::string masterPaket;
    for (size_t r : rows) {
        KeyCells key;
        for (size_t c : layout.ItemColumns) key.Cells.emplace_back(cells.Cell(r, c));
        const std::string own = coder.Key(key);
        const int form = PaketOfRow(cells, layout, map, r, true);
        // Each paket's key is mapped into master order before the keys are compared.
        const std::string mapped = form < 0 ? own : map.ToMaster(form, own);
        const std::string paket = form < 0 ? std::string(msg::kImportMasterKeyName)
                                           : map.Forms()[static_cast<size_t>(form)].Paket;
        // The first key becomes the master. Each later key must match it at every position,
        // ignoring case, or the message names both pakets, the 1-based item and both letters.
        if (master.empty()) {
            master = mapped;
            masterPaket = paket;
            continue;
        }
        for (size_t i = 0; i < master.size(); ++i)
            if (UpperAscii(master[i]) != UpperAscii(mapped[i]))
                throw ImportError(
                    FormatMessage(msg::kImportFormKeysDisagree,
                                  {masterPaket, paket, FormatInt(static_cast<long long>(i + 1)),
                                   std::string(1, UpperAscii(master[i])),
                                   std::string(1, UpperAscii(mapped[i]))}));
    }
    return master;
}

}  // namespace

ImportResult CodeAnswers(const CellGrid& cells, const ImportLayout& layout, const KeyCells& key,
                         const ImportOptions& options,
                         const std::function<void(size_t row)>& coded) {
    ImportResult result;
    ImportReport& report = result.Report;
    report.Layout = layout;
    report.KeySource = key.Source;
    const size_t items = layout.ItemColumns.size();
    // The item limit is checked before any cell is coded.
    if (items > static_cast<size_t>(kMaxJumButir))
        throw ImportError(
            FormatMessage(msg::kImportTooManyItems,
                          {FormatInt(static_cast<long long>(items)), FormatInt(kMaxJumButir)}));

    Coder coder(cells, layout, options, report);
    if (layout.TextAnswers) coder.LetterTexts(key);
    auto data = std::make_unique<TDataMentah>();
    // Paket mapping applies only when options hold a FormMap and the layout has a form column.
    const FormMap* map =
        options.Forms && layout.FormColumn != ImportLayout::kNone ? &*options.Forms : nullptr;
    if (map && map->Items() != static_cast<int>(items))
        throw ImportError(
            FormatMessage(msg::kImportFormMapItems,
                          {FormatInt(map->Items()), FormatInt(static_cast<long long>(items))}));
    // A key from a row of the sheet is in its paket's order; a typed key or
    // a key file gives the master's.
    data->Kunci = map && key.Row > 0 ? MasterKey(coder, cells, layout, *map, key) : coder.Key(key);

    std::vector<std::string_view> row;
    std::string name, answers;
    for (size_t r = layout.FirstDataRow; r < cells.RowCount(); ++r) {
        // When set, the callback hears of rows 0, 4096, 8192 and so on.
        if (coded && r % 4096 == 0) coded(r);
        if (!coder.Subject(r)) {
            // Only empty rows past the first data row count as skipped. Key, header and skipped
            // rows are not counted.
            if (cells.RowEmpty(r) && r > layout.FirstDataRow) ++report.SkippedEmptyRows;
            continue;
        }
        // A row with neither name nor content is counted as skipped too.
        if (!coder.Row(r, row, name, answers)) {
            ++report.SkippedEmptyRows;
            continue;
        }
        // The check comes before the row is added, so the message names the count the new row
        // would reach.
        if (data->Count() >= kMaxJumSubyek)
            throw ImportError(FormatMessage(
                msg::kImportTooManySubjects,
                {FormatInt(static_cast<long long>(data->Count()) + 1), FormatInt(kMaxJumSubyek)}));
        // The answers change from the row's paket order to the master's, and each subject's paket
        // index is kept in result.Forms.
        if (map) {
            const int form = PaketOfRow(cells, layout, *map, r, false);
            answers = map->ToMaster(form, answers);
            result.Forms.push_back(static_cast<uint16_t>(form));
        }
        data->AddJawaban(name, answers);
    }
    // A sheet without subjects is an error, never an empty result.
    if (data->Count() == 0) throw ImportError(msg::kImportNoSubjects);

    report.Subjects = data->Count();
    report.Items = static_cast<int>(items);
    report.Options = coder.Options();
    report.Blanks = coder.Blanks();
    // The data's counts repeat the report's, so both agree before the data is marked changed.
    data->JumSubyek = report.Subjects;
    data->JumButir = report.Items;
    data->JumPilihan = report.Options;
    data->MarkChanged();
    result.Data = std::move(data);
    return result;
}

}  // namespace nilara
