#include "views/FormImporData.h"

#include <algorithm>
#include <sstream>

#include "core/DataMentah.h"
#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "import/FormMapReader.h"
#include "import/ImportMessages.h"
#include "import/Importer.h"
#include "import/KdMapFile.h"
#include "views/DialogMessages.h"

namespace nilara {

namespace {
constexpr Rgb kKeyRow = 0xFFE680;      // the key: warm yellow
constexpr Rgb kNameColumn = 0xD9E8FF;  // names: the highlight blue
constexpr Rgb kItemColumn = 0xD8F0D8;  // answers: pale green
constexpr Rgb kProblem = 0xFF9090;     // a cell not taken as it stood

bool Contains(const std::vector<size_t>& list, size_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The import's messages name the command line's options where a choice
// would help; the wizard names its own fields instead.
std::string DesktopImportMessage(const std::string& message) {
    if (message == msg::kImportNoAnswerColumns) return msg::kImporTanpaKolomJawaban;
    if (message == msg::kImportFixedNeedsRanges) return msg::kImporPerluPosisi;
    if (message == msg::kImportFormsNeedSheet) return msg::kImporPaketPerluLembar;
    return message;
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

bool TFImporData::Open(const std::string& path) {
    Clear();
    Path = path;
    try {
        ReadCellsResult read = ReadCells(path, Options);
        cells_ = std::make_unique<CellGrid>(std::move(read.Cells));
    } catch (const NilaraError& e) {
        Error = DesktopImportMessage(e.what());
        return false;
    }
    Apply();
    return true;
}

bool TFImporData::SetMapFile(const std::string& path) {
    MapPath = path;
    MapProblems.clear();
    Options.Forms.reset();
    if (!path.empty()) {
        try {
            Options.Forms = ReadFormMap(path);
        } catch (const FormMapError& e) {
            MapProblems = e.Problems;
        } catch (const NilaraError& e) {
            MapProblems = {e.what()};
        }
    }
    Apply();
    return MapProblems.empty();
}

bool TFImporData::SetKdMapFile(const std::string& path) {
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
    if (cells_)
        Apply();
    else
        CheckKd();
    return KdProblems.empty();
}

bool TFImporData::SetKkm(const std::string& typed) {
    EKkm = typed;
    if (cells_)
        Apply();
    else
        CheckKd();
    return KdProblems.empty();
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
    imported_.reset();
    pakets_.clear();
    Layout.reset();
    Report = {};
    Error.clear();
    RejectedCell.reset();
    needsKey_ = false;
    try {
        Layout = FindLayout(*cells_, Options);
        // A map that did not pass its check imports nothing.
        if (!MapProblems.empty()) throw ImportError(msg::kImporPetaPaketSalah);
        ImportResult result = ImportCells(*cells_, Options);
        Report = std::move(result.Report);
        Layout = Report.Layout;
        imported_ = std::move(result.Data);
        pakets_ = std::move(result.Forms);
    } catch (const MissingKeyError&) {
        needsKey_ = true;
        Error = msg::kImporTanpaKunci;
    } catch (const InvalidCellError& e) {
        // Shown in red in the preview, with the remedy the wizard offers.
        RejectedCell = ProblemCell{e.Row, e.Column, e.Text, {}};
        Error = e.NotAnAnswer
                    ? FormatMessage(msg::kImporIsianTidakSah, {e.Text, FormatInt(e.Row), e.Column})
                    : std::string(e.what());
    } catch (const NilaraError& e) {
        Error = DesktopImportMessage(e.what());
    }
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
