// nilara-cli export FILE.nlr -o OUT.xlsx [--summary]
// nilara-cli export FILE.nlr --table NAME [--format csv|xlsx] -o OUT
#include <cstdio>
#include <optional>

#include "cli/CliPrompts.h"
#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "core/Errors.h"
#include "storage/FileKind.h"
#include "views/NamedGrids.h"
#include "views/ResultWindows.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::cli {

namespace {

// A plain suffix test; a text shorter than the suffix never matches.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Parses and checks the options, refuses an unknown table name before reading the project, opens
// it, and saves the chosen tables.
int Export(const std::vector<std::string>& args) {
    std::string table, format, output;
    bool withoutLists = false, quiet = false;
    std::optional<char> separator;
    // The project file is the first positional argument the parser returns.
    const std::string file = ParseCommandLine(
        args, ProjectFileSyntax("export",
                                {ValueOption({"--table"}, table),
                                 ValueOption({"--format"},
                                             [&](const std::string& value) {
                                                 format = value;
                                                 if (format != "csv" && format != "xlsx")
                                                     throw UsageError{"--format is csv or xlsx"};
                                             }),
                                 FlagOption({"--summary"}, [&] { withoutLists = true; }),
                                 SeparatorOption(separator), QuietOption(quiet),
                                 OutputOption(output).Required("export needs -o OUT")}))[0];
    // Without --format, the output's ending decides: "out.csv" gives csv; "out.xlsx", "out" and
    // "OUT.CSV" give xlsx, because the test is case-sensitive.
    if (format.empty()) format = EndsWith(output, ".csv") ? "csv" : "xlsx";
    if (format == "csv" && table.empty())
        throw UsageError{"a CSV file holds one table: --table NAME"};
    if (withoutLists && !table.empty())
        throw UsageError{"--summary leaves the lists out of the whole workbook: no --table"};
    // The output may not name the project file that is about to be read.
    RefuseSameFile(file, output);

    AppObjects& app = RunObjects();
    // Set before ResultWindows is built and before the tables are saved with it.
    app.Global.DecimalSeparator = separator ? *separator : UserDecimalSeparator();
    CliPrompts prompts("", RunProgress(quiet));  // Olah Semua for the workbook
    ResultWindows windows(app, prompts);
    // A lambda, because the table list is taken twice: before the project is open, to refuse names
    // early, and after ProjectOpened, when the KD tables can be there.
    const auto chosen = [&] {
        std::vector<NamedGrid> tables = NamedGrids(windows);
        if (!table.empty())
            std::erase_if(tables, [&](const NamedGrid& t) { return t.name != table; });
        return tables;
    };
    // An unknown name is refused before the file is read; the KD tables
    // are there only once a project with a kisi-kisi is open.
    const bool kdTable = table == kAnalisisKdTable || table == kKetuntasanSiswaTable;
    if (!table.empty() && !kdTable && chosen().empty()) throw UsageError{"unknown table: " + table};

    // Loaded as "Baca File yg Ada" does.
    OpenProject(app, file, RunProgress(quiet));
    windows.ProjectOpened();
    const std::vector<NamedGrid> tables = chosen();
    // A KD table name passes the early check, but is still refused here when the opened project
    // has no such table.
    if (tables.empty()) throw UsageError{"unknown table: " + table};
    // The raw answers go along only with the whole workbook; a single named table gets nullptr.
    const std::string warning =
        SaveTables(windows, tables, table.empty() ? &app.Mentah : nullptr, format == "csv",
                   app.Global.DecimalSeparator, output,
                   withoutLists ? ReportScope::WithoutSubjectLists : ReportScope::Full);
    // A warning is printed, but the export still ends with kOk.
    if (!warning.empty()) std::fprintf(stderr, "%s\n", ShownMessage(warning).c_str());
    return kOk;
}

}  // namespace nilara::cli
