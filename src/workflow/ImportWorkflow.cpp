/*
 * Moves an imported answer set into the program's objects. ImportAnswers first reads the whole
 * file, and only then does TakeImportedAnswers replace the raw answers, the option texts and the
 * paket data. It also drops the scores and analysis results and resets the heading, the KD map and
 * the file name. TakeImportedKdMap sets the KD map on its own.
 */
#include "workflow/ImportWorkflow.h"

#include "core/Messages.h"
#include "import/Importer.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {

void TakeImportedAnswers(AppObjects& app, TDataMentah& imported,
                         std::vector<std::vector<std::string>> texts,
                         const std::optional<FormMap>& forms, std::vector<uint16_t> pakets) {
    app.Mentah.TakeFrom(imported);
    app.TeksPilihan.Butir = std::move(texts);
    // The paket data is cleared first, so an import without forms keeps no pakets from the
    // previous project.
    app.PaketSoal.Reset();
    if (forms) {
        app.PaketSoal.Peta = *forms;
        app.PaketSoal.Subyek = std::move(pakets);
    }
    app.Mentah.MarkChanged();
    ForgetResults(app);
    app.Kop.Reset();  // a new test: its heading is asked again
    app.PetaKd.Reset();
    app.Global.FileName = msg::kDefaultFileName;
}

void TakeImportedKdMap(AppObjects& app, std::vector<KdItem> rows, double kkm) {
    app.PetaKd.Baris = std::move(rows);
    app.PetaKd.Kkm = kkm;
    // Only a non-empty map counts as changed.
    if (!app.PetaKd.Empty()) app.PetaKd.MarkChanged();
}

ImportReport ImportAnswers(AppObjects& app, const std::string& path, const ImportOptions& options,
                           Progress& progress) {
    // Throws (Cancelled too) before anything changes.
    ImportResult result = ImportFile(path, options, progress);
    // The texts are copied rather than moved, because the report that holds them is returned to
    // the caller afterwards.
    TakeImportedAnswers(app, *result.Data, result.Report.Texts, options.Forms,
                        std::move(result.Forms));
    return std::move(result.Report);
}

}  // namespace nilara
