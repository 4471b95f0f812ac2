#include "views/FormImporData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>

#include "core/DataMentah.h"
#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "import/AnswerCoding.h"
#include "import/CellGrid.h"
#include "import/FormMapReader.h"
#include "import/KdMapFile.h"
#include "import/LayoutFinder.h"
#include "views/DialogMessages.h"
#include "views/ImportPass.h"

namespace nilara {

namespace {
constexpr Rgb kKeyRow = 0xFFE680;      // the key: warm yellow
constexpr Rgb kNameColumn = 0xD9E8FF;  // names: the highlight blue
constexpr Rgb kItemColumn = 0xD8F0D8;  // answers: pale green
constexpr Rgb kProblem = 0xFF9090;     // a cell not taken as it stood

constexpr long long kWorkbookWeight = 16;

bool Contains(const std::vector<size_t>& list, size_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool SamePaket(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return UpperAscii(x) == UpperAscii(y);
           });
}
}  // namespace

TFImporData::TFImporData(const TGlobal& global) : global_(global) {}
TFImporData::~TFImporData() = default;

void TFImporData::Clear() {
    cells_.reset();
    imported_.reset();
    pakets_.clear();
    Layout.reset();
    Report = {};
    Error.clear();
    RejectedCell.reset();
    needsKey_ = false;
    previewRows_.clear();
    problemCells_.clear();
    GridUpdate update(Preview);
    Preview.SetColCount(2);
    Preview.SetRowCount(2);
    ClearGridCells(Preview);
    CheckKd();
}

bool TFImporData::LongToRead(const std::string& path) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return false;
    // A workbook is compressed XML: each of its bytes costs the reader some
    // thirty times what a byte of text does.
    char head[2] = {};
    std::ifstream file(path, std::ios::binary);
    const bool workbook = file.read(head, 2) && head[0] == 'P' && head[1] == 'K';
    return static_cast<long long>(size) * (workbook ? kWorkbookWeight : 1) >= LongWorkBytes;
}

void TFImporData::RunPass(bool large, const std::function<void(Progress&)>& work) {
    if (large)
        RunLong(work);
    else
        work(NoProgress());
}

bool TFImporData::Open(const std::string& path) {
    ImportPass pass;
    RunPass(LongToRead(path), [&](Progress& progress) {
        pass = ReadAndCode(path, Options, !MapProblems.empty(), progress);
    });
    Clear();
    Path = path;
    if (!pass.Cells) {
        Error = std::move(pass.ReadError);
        return false;
    }
    cells_ = std::move(pass.Cells);
    Take(std::move(pass));
    return true;
}

bool TFImporData::SetMapFile(const std::string& path) {
    if (path.empty()) return SetMap(path, {});
    return SetMap(path, [&path] { return ReadFormMap(path); });
}

bool TFImporData::SetTypedMap() {
    return SetMap({}, [this] { return TypedMap.Periksa(); });
}

char TFImporData::DecimalSeparator() const {
    return global_.DecimalSeparator;
}

bool TFImporData::SetMap(const std::string& path, const std::function<FormMap()>& read) {
    std::optional<FormMap> forms;
    std::vector<std::string> problems;
    if (read) {
        try {
            forms = read();
        } catch (const FormMapError& e) {
            problems = e.Problems;
        } catch (const NilaraError& e) {
            problems = {e.what()};
        }
    }
    std::optional<FormMap> before = std::exchange(Options.Forms, std::move(forms));
    try {
        if (cells_) {
            ImportPass pass;
            RunPass(LongToCode(), [&](Progress& progress) {
                pass = CodeCells(*cells_, Options, !problems.empty(), progress);
            });
            Take(std::move(pass));
        }
    } catch (const Cancelled&) {
        Options.Forms = std::move(before);
        throw;
    }
    MapPath = path;
    MapProblems = std::move(problems);
    return MapProblems.empty();
}

std::vector<std::string> TFImporData::DataPakets(int& items) const {
    items = 0;
    std::vector<std::string> pakets;
    if (!cells_) return pakets;
    // The layout as the import finds it once a map is given.
    ImportOptions options = Options;
    if (!options.Forms) options.Forms.emplace();
    ImportLayout layout;
    try {
        layout = FindLayout(*cells_, options);
    } catch (const NilaraError&) {
        return pakets;
    }
    items = static_cast<int>(layout.ItemColumns.size());
    if (layout.FormColumn == ImportLayout::kNone) return pakets;
    for (size_t r = layout.FirstDataRow; r < cells_->RowCount(); ++r) {
        if (r == layout.HeaderRow || Contains(layout.SkippedRows, r)) continue;
        const std::string_view code = TrimCell(cells_->Cell(r, layout.FormColumn));
        if (code.empty() || pakets.size() >= static_cast<size_t>(FormMap::kMaxPakets)) continue;
        // One entry per paket, however its rows spell it (the map is matched
        // in either case too).
        if (std::ranges::none_of(pakets, [&](const std::string& p) { return SamePaket(p, code); }))
            pakets.emplace_back(code);
    }
    return pakets;
}

bool TFImporData::SetKdMapFile(const std::string& path) {
    auto before = std::make_tuple(KdMapPath, kdRecords_, kdReadProblem_);
    KdMapPath = path;
    kdRecords_.clear();
    kdReadProblem_.clear();
    if (!path.empty()) {
        try {
            kdRecords_ = ReadKdMapRecords(path);
        } catch (const NilaraError& e) {
            kdReadProblem_ = ShownMessage(e.what());
        }
    }
    try {
        RecheckKd();
    } catch (const Cancelled&) {
        std::tie(KdMapPath, kdRecords_, kdReadProblem_) = std::move(before);
        throw;
    }
    return KdProblems.empty();
}

bool TFImporData::SetKkm(const std::string& typed) {
    std::string before = std::exchange(EKkm, typed);
    try {
        RecheckKd();
    } catch (const Cancelled&) {
        EKkm = std::move(before);
        throw;
    }
    return KdProblems.empty();
}

void TFImporData::RecheckKd() {
    // A map that fixes a refused import lets it through: the answers are
    // coded again (behind the progress dialog when large).
    if (cells_)
        Apply();
    else
        CheckKd();
}

void TFImporData::ForgetKd() {
    KdMapPath.clear();
    EKkm.clear();
    kdRecords_.clear();
    kdReadProblem_.clear();
    CheckKd();
}

void TFImporData::CheckKd() {
    KdProblems.clear();
    KdRows.clear();
    Kkm = kDefaultKkm;
    if (!kdReadProblem_.empty()) KdProblems.push_back(kdReadProblem_);
    if (EKkm.find_first_not_of(" \t") != std::string::npos) {
        try {
            Kkm = ParseTypedKkm(EKkm);
        } catch (const NilaraError& e) {
            KdProblems.push_back(ShownMessage(e.what()));
        }
    }
    // The rows name items: checked against the answers once there are some.
    if (imported_ && !KdMapPath.empty() && kdReadProblem_.empty()) {
        try {
            KdRows = KdItemsFromRecords(kdRecords_, imported_->JumButir);
        } catch (const NilaraError& e) {
            KdProblems.push_back(ShownMessage(e.what()));
        }
    }
    if (KdProblems.empty() || !imported_) return;
    imported_.reset();
    pakets_.clear();
    Error = msg::kImporPetaKdSalah;
}

void TFImporData::Apply() {
    if (!cells_) return;
    ImportPass pass;
    RunPass(LongToCode(), [&](Progress& progress) {
        pass = CodeCells(*cells_, Options, !MapProblems.empty(), progress);
    });
    Take(std::move(pass));
}

bool TFImporData::LongToCode() const {
    return cells_ && static_cast<long long>(cells_->RowCount()) *
                             static_cast<long long>(cells_->ColumnCount()) >=
                         LongWorkCells;
}

void TFImporData::Take(ImportPass&& pass) {
    imported_ = std::move(pass.Data);
    pakets_ = std::move(pass.Pakets);
    Layout = std::move(pass.Layout);
    Report = std::move(pass.Report);
    Error = std::move(pass.Error);
    RejectedCell = std::move(pass.RejectedCell);
    needsKey_ = pass.NeedsKey;
    CheckKd();
    FillPreview();
}

std::vector<std::string> TFImporData::SummaryLines() const {
    std::vector<std::string> lines;
    if (!Ready()) return lines;
    std::istringstream text(SummaryText(Report));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

void TFImporData::FillPreview() {
    const CellGrid& cells = *cells_;
    const size_t columns = std::max<size_t>(cells.ColumnCount(), 1);
    previewRows_.clear();
    const size_t shown = std::min<size_t>(cells.RowCount(), kPreviewRows);
    for (size_t r = 0; r < shown; ++r) previewRows_.push_back(static_cast<long long>(r));
    // A key row further down is shown too, after the first rows.
    if (Layout && Layout->KeyRow != ImportLayout::kNone && Layout->KeyRow >= shown)
        previewRows_.push_back(static_cast<long long>(Layout->KeyRow));

    GridUpdate update(Preview);
    ClearGridCells(Preview);
    Preview.SetColCount(static_cast<int>(columns) + 1);
    Preview.SetRowCount(static_cast<int>(previewRows_.size()) + 1);
    Preview.SetFixed(1, 1);
    Preview.SetDefaultColWidth(70);
    Preview.SetColWidth(0, 50);
    ImportLayout labels = Layout.value_or(ImportLayout{});
    for (size_t c = 0; c < columns; ++c)
        Preview.SetCell(static_cast<int>(c) + 1, 0, ColumnLabel(labels, c));
    std::vector<std::string_view> row;
    for (size_t i = 0; i < previewRows_.size(); ++i) {
        const size_t sheetRow = static_cast<size_t>(previewRows_[i]);
        const int r = static_cast<int>(i) + 1;
        Preview.SetCell(0, r, FormatInt(previewRows_[i] + 1));
        cells.RowInto(sheetRow, row);
        for (size_t c = 0; c < row.size() && c < columns; ++c)
            Preview.SetCell(static_cast<int>(c) + 1, r, row[c]);
    }
    problemCells_.clear();
    for (const ProblemCell& problem : Report.Problems) {
        int c = 0, r = 0;
        if (PreviewCellOf(problem, c, r)) problemCells_.emplace_back(c, r);
    }
    if (int c = 0, r = 0; RejectedCell && PreviewCellOf(*RejectedCell, c, r))
        problemCells_.emplace_back(c, r);
}

bool TFImporData::PreviewCellOf(const ProblemCell& problem, int& col, int& row) const {
    if (!Layout) return false;
    for (size_t i = 0; i < previewRows_.size(); ++i) {
        if (previewRows_[i] + 1 != problem.Row) continue;
        for (int c = 1; c < Preview.ColCount(); ++c) {
            if (ColumnLabel(*Layout, static_cast<size_t>(c - 1)) == problem.Column) {
                col = c;
                row = static_cast<int>(i) + 1;
                return true;
            }
        }
    }
    return false;
}

CellStyle TFImporData::Style(int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    CellStyle style{colors::kWhite, colors::kBlack, false, CellAlign::Left, 4, 0};
    if (!Layout || row > static_cast<int>(previewRows_.size())) return style;
    const size_t sheetRow = static_cast<size_t>(previewRows_[row - 1]);
    const size_t column = static_cast<size_t>(col - 1);
    if (sheetRow == Layout->HeaderRow) style.bold = true;
    if (Contains(Layout->NameColumns, column)) style.background = kNameColumn;
    if (Contains(Layout->ItemColumns, column) && sheetRow != Layout->HeaderRow)
        style.background = kItemColumn;
    if (sheetRow == Layout->KeyRow || Contains(Layout->KeyColumns, column)) {
        style.background = kKeyRow;
        style.bold = true;
    }
    if (std::find(problemCells_.begin(), problemCells_.end(), std::make_pair(col, row)) !=
        problemCells_.end())
        style.background = kProblem;
    return style;
}

TDataMentah& TFImporData::Imported() {
    if (!imported_) throw CalculationError(Error);
    return *imported_;
}

}  // namespace nilara
