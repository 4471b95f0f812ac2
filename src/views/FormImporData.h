// TFImporData: the import wizard's logic. A file is read into cells once;
// every change of a choice finds the layout and codes the answers again on
// those cells, so the preview follows at once. The preview shows the first
// rows (and the key row) with the key row, the name columns and the item
// columns marked, and the problem cells. The reading and the coding of a
// large file run as long work (RunLong); "Batal" there leaves every result
// as it was and the call throws Cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PetaKd.h"
#include "core/Progress.h"
#include "core/TextGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"
#include "import/ImportReport.h"
#include "views/CellStyle.h"
#include "views/FormPetaPaket.h"

namespace nilara {

class CellGrid;
class FormMap;
class TDataMentah;
class TGlobal;
struct ImportPass;

class TFImporData {
  public:
    explicit TFImporData(const TGlobal& global);
    ~TFImporData();
    TFImporData(const TFImporData&) = delete;
    TFImporData& operator=(const TFImporData&) = delete;

    static constexpr int kPreviewRows = 200;

    // Reading a file of at least LongWorkBytes (a workbook of a sixteenth of
    // that), or coding a sheet of at least LongWorkCells cells, runs as long
    // work (the desktop's progress
    // dialog, UserPrompts::RunLong), so a large file does not freeze the
    // window.
    std::function<void(const std::function<void(Progress&)>& work)> RunLong =
        [](const std::function<void(Progress&)>& work) { work(NoProgress()); };
    long long LongWorkBytes = 4 << 20;
    long long LongWorkCells = 10'000'000;
    // Whether reading `path`, and coding the cells read, run as long work.
    bool LongToRead(const std::string& path) const;
    bool LongToCode() const;

    // The wizard starts at this file (a dropped file); empty: the user
    // chooses one.
    std::string StartPath;
    std::string Path;
    ImportOptions Options;

    // Reads `path` with the reading choices (sheet, encoding, delimiter,
    // fixed ranges) and applies the rest. False when the file cannot be
    // read: Error says why and there is no preview.
    bool Open(const std::string& path);
    // After a reading choice changed: the same file read again.
    bool Reread() { return Open(Path); }
    // After any other choice changed: layout, key and answers again.
    void Apply();
    // Several forms (paket): the map read from `path` into Options.Forms
    // (empty: one form), then Apply. False when the map cannot be used:
    // MapProblems then names each problem and nothing is imported until
    // the map is fixed or left out.
    bool SetMapFile(const std::string& path);
    // The same with the map typed in the wizard's table (its rows checked
    // as a file's); MapPath then empty. The rows stay for the next import.
    bool SetTypedMap();
    TFPetaPaket TypedMap;
    std::string MapPath;
    std::vector<std::string> MapProblems;
    // What a typed map starts from: the paket codes of the file's paket
    // column (found as the import finds it; each once, in the file's order)
    // and its number of item columns. None when there is no such column.
    std::vector<std::string> DataPakets(int& items) const;
    // The separator the user's numbers are written with (a saved map's
    // delimiter follows it).
    char DecimalSeparator() const;

    // The kisi-kisi kept with the answers, as nilara-cli import --kd --kkm
    // keeps it: the map file's table, read when it is chosen (empty: none),
    // and the KKM as typed (blank: the default), both checked with each
    // import against its items. KdProblems names what they cannot take in
    // the command line's words (the typed KKM in the kisi-kisi dialog's);
    // nothing is imported until they are fixed or left out. After a
    // finished import KdRows and Kkm are what the project keeps.
    bool SetKdMapFile(const std::string& path);
    bool SetKkm(const std::string& typed);
    // After an import was taken: the next one starts without a kisi-kisi.
    void ForgetKd();
    std::string KdMapPath;
    std::string EKkm;
    std::vector<std::string> KdProblems;
    std::vector<KdItem> KdRows;
    double Kkm = kDefaultKkm;

    // What the last Apply found.
    bool HasCells() const { return cells_ != nullptr; }
    bool Ready() const { return imported_ != nullptr; }
    bool NeedsKey() const { return needsKey_; }
    std::string Error;  // empty when the import went through
    // The cell that stopped an import told to refuse invalid cells; the
    // preview shows it as a problem cell.
    std::optional<ProblemCell> RejectedCell;
    std::optional<ImportLayout> Layout;
    ImportReport Report;
    std::vector<std::string> SummaryLines() const;

    // The preview: column 0 the sheet's row numbers, row 0 the column names.
    TextGrid Preview;
    CellStyle Style(int col, int row) const;
    // Where a problem cell stands in the preview (false when not shown).
    bool PreviewCellOf(const ProblemCell& problem, int& col, int& row) const;

    // The imported answers, taken out (once) by the caller, and with a map
    // each subject's paket (its index among the map's pakets).
    TDataMentah& Imported();
    const std::vector<uint16_t>& ImportedPakets() const { return pakets_; }
    void Clear();

  private:
    // Runs `work` as long work when `large`.
    void RunPass(bool large, const std::function<void(Progress&)>& work);
    void Take(ImportPass&& pass);
    void FillPreview();
    // Options.Forms from `read` (or its problems into MapProblems), then the
    // answers coded again; a Batal while coding leaves the map as it was.
    bool SetMap(const std::string& path, const std::function<FormMap()>& read);
    void CheckKd();
    void RecheckKd();

    const TGlobal& global_;
    std::unique_ptr<CellGrid> cells_;
    std::unique_ptr<TDataMentah> imported_;
    std::vector<uint16_t> pakets_;
    bool needsKey_ = false;
    std::vector<long long> previewRows_;             // 0-based sheet row of each preview row
    std::vector<std::pair<int, int>> problemCells_;  // preview column and row
    std::vector<std::vector<std::string>> kdRecords_;
    std::string kdReadProblem_;  // the map file could not be read
};

}  // namespace nilara
