// nilara-cli export FILE.nlr -o OUT.xlsx
// nilara-cli export FILE.nlr --table NAME [--format csv|xlsx] -o OUT
#include <optional>

#include "cli/CliPrompts.h"
#include "cli/Commands.h"
#include "export/AnswerSheet.h"
#include "export/CsvExport.h"
#include "export/XlsxExport.h"
#include "report/AppObjects.h"
#include "views/ResultTables.h"
#include "views/Windows.h"

namespace nilara::cli {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int Export(const std::vector<std::string>& args) {
    std::string file, table, format, output;
    std::optional<char> separator;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--table" && hasValue) {
            table = args[++i];
        } else if (arg == "--format" && hasValue) {
            format = args[++i];
            if (format != "csv" && format != "xlsx") throw UsageError{"--format is csv or xlsx"};
        } else if (arg == "--decimal-separator" && hasValue) {
            const std::string& sep = args[++i];
            if (sep.size() != 1) throw UsageError{"--decimal-separator takes one character"};
            separator = sep[0];
        } else if ((arg == "--output" || arg == "-o") && hasValue) {
            output = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (file.empty()) {
            file = arg;
        } else {
            throw UsageError{"export takes one project file"};
        }
    }
    if (file.empty()) throw UsageError{"export needs a project file"};
    if (output.empty()) throw UsageError{"export needs -o OUT"};
    if (format.empty()) format = EndsWith(output, ".csv") ? "csv" : "xlsx";
    if (format == "csv" && table.empty())
        throw UsageError{"a CSV file holds one table: --table NAME"};

    AppObjects app;
    app.Global.DecimalSeparator = separator ? *separator : UserDecimalSeparator();
    CliPrompts prompts("");
    Windows all(app, prompts);
    std::vector<ResultTable> tables = ResultTables(all.Results);
    if (!table.empty()) {
        std::erase_if(tables, [&](const ResultTable& t) { return t.name != table; });
        if (tables.empty()) throw UsageError{"unknown table: " + table};
    }

    // Loaded as "Baca File yg Ada" does, every result brought up to date as
    // "Olah Semua Otomatis" does (so a table reads the same alone and in the
    // workbook, and as in nilara-cli report), then each table's window as
    // showing it does.
    all.Utama.OpenFile(file);
    all.Results.OlahSemuaOtomatis();
    std::vector<WorkbookSheet> sheets;
    for (const ResultTable& t : tables) {
        UpdateTable(all.Results, t);
        sheets.push_back({t.name, t.grid});
    }
    // The whole workbook ends with the answers, for nilara-cli import.
    const TextGrid answers = table.empty() ? AnswerGrid(app.Mentah) : TextGrid();
    if (table.empty()) sheets.push_back({"jawaban", &answers, false});
    const char decimal = app.Global.DecimalSeparator;
    if (format == "csv")
        SaveCsv(*sheets.front().grid, decimal, output);
    else
        SaveWorkbook(sheets, decimal, output);
    return kOk;
}

}  // namespace nilara::cli
