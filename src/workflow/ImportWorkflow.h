// New data from an outside file (CSV, XLSX, ODS, fixed-width), written once
// for nilara-cli and the import wizard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PetaKd.h"
#include "core/Progress.h"
#include "import/ImportOptions.h"
#include "import/ImportReport.h"

namespace nilara {

class AppObjects;
class TDataMentah;

// Makes an import's answers (taken out of `imported`) the raw answers: under
// the default file name, modified and not scored yet, with no scores and no
// analysis results (ForgetResults). `texts` are the option texts of each
// item (forms, moodle), kept with the answers; none for letter answers.
// With a map of several forms, the answers (in master order) are kept with
// the map and each subject's paket; else the data stand as one form (no
// paket). Cannot fail.
void TakeImportedAnswers(AppObjects& app, TDataMentah& imported,
                         std::vector<std::vector<std::string>> texts = {},
                         const std::optional<FormMap>& forms = std::nullopt,
                         std::vector<uint16_t> pakets = {});

// The kisi-kisi given with the answers just taken (nilara-cli import --kd
// --kkm, the import wizard), its rows checked against them already: kept
// as the project's map and KKM.
void TakeImportedKdMap(AppObjects& app, std::vector<KdItem> rows, double kkm);

// Replaces the raw answers with those imported from `path`, all or nothing:
// on any error nothing changes. The data then stand under the default file
// name, count as modified and are not scored yet. With a map of several
// forms in the options, the answers stand in master order and each
// subject's paket is kept. `progress` is told the reading and the coding.
ImportReport ImportAnswers(AppObjects& app, const std::string& path, const ImportOptions& options,
                           Progress& progress = NoProgress());

}  // namespace nilara
