#include "views/ImportPass.h"

#include "core/DataMentah.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"
#include "import/Importer.h"
#include "views/DialogMessages.h"

namespace nilara {

namespace {

// The import's messages name the command line's options where a choice
// would help; the wizard names its own fields instead.
std::string DesktopImportMessage(const std::string& message) {
    if (message == msg::kImportNoAnswerColumns) return msg::kImporTanpaKolomJawaban;
    if (message == msg::kImportFixedNeedsRanges) return msg::kImporPerluPosisi;
    if (message == msg::kImportFormsNeedSheet) return msg::kImporPaketPerluLembar;
    return message;
}

void Code(ImportPass& pass, const CellGrid& cells, const ImportOptions& options, bool mapBroken,
          Progress& progress) {
    progress.Stage(msg::kMengodeJawaban);
    progress.Done(0);
    try {
        pass.Layout = FindLayout(cells, options);
        // A map that did not pass its check imports nothing.
        if (mapBroken) throw ImportError(msg::kImporPetaPaketSalah);
        ImportResult result = ImportCells(cells, options, progress);
        pass.Report = std::move(result.Report);
        pass.Layout = pass.Report.Layout;
        pass.Data = std::move(result.Data);
        pass.Pakets = std::move(result.Forms);
    } catch (const Cancelled&) {
        throw;
    } catch (const MissingKeyError&) {
        pass.NeedsKey = true;
        pass.Error = msg::kImporTanpaKunci;
    } catch (const InvalidCellError& e) {
        // Shown in red in the preview, with the remedy the wizard offers.
        pass.RejectedCell = ProblemCell{e.Row, e.Column, e.Text, {}};
        pass.Error = e.NotAnAnswer ? FormatMessage(msg::kImporIsianTidakSah,
                                                   {e.Text, FormatInt(e.Row), e.Column})
                                   : std::string(e.what());
    } catch (const NilaraError& e) {
        pass.Error = DesktopImportMessage(e.what());
    }
    // "Batal" pressed while the last rows were coded still stops the pass.
    progress.CheckCancel();
    progress.Done(1);
}

}  // namespace

ImportPass::ImportPass() = default;
ImportPass::~ImportPass() = default;
ImportPass::ImportPass(ImportPass&&) noexcept = default;
ImportPass& ImportPass::operator=(ImportPass&&) noexcept = default;

ImportPass ReadAndCode(const std::string& path, const ImportOptions& options, bool mapBroken,
                       Progress& progress) {
    ImportPass pass;
    progress.Stage(msg::kMembacaBerkas);
    progress.Done(0);
    try {
        pass.Cells = std::make_unique<CellGrid>(ReadCells(path, options, progress).Cells);
    } catch (const Cancelled&) {
        throw;
    } catch (const NilaraError& e) {
        pass.ReadError = DesktopImportMessage(e.what());
        return pass;
    }
    progress.CheckCancel();
    Code(pass, *pass.Cells, options, mapBroken, progress);
    return pass;
}

ImportPass CodeCells(const CellGrid& cells, const ImportOptions& options, bool mapBroken,
                     Progress& progress) {
    ImportPass pass;
    Code(pass, cells, options, mapBroken, progress);
    return pass;
}

}  // namespace nilara
