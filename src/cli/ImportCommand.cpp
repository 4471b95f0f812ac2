// nilara-cli import INPUT -o OUT.nlr [options]: new raw answers from a
// spreadsheet, a CSV or a fixed-width file, saved as a never-scored project.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Commands.h"
#include "cli/RunObjects.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportOptions.h"
#include "import/PresetRegistry.h"
#include "storage/FileKind.h"
#include "storage/ReplaceFile.h"
#include "storage/StorageMessages.h"
#include "workflow/AppObjects.h"
#include "workflow/ImportWorkflow.h"

namespace nilara::cli {

namespace {

char ParseDelimiter(const std::string& text) {
    if (text == "tab" || text == "\\t" || text == "\t") return '\t';
    if (text.size() == 1 && text != "\"" && text != "\n" && text != "\r") return text[0];
    throw UsageError{"--delimiter needs one character (or \"tab\")"};
}

// Fills `options` from the arguments; returns the input and output paths.
void ParseArgs(const std::vector<std::string>& args, ImportOptions& options, std::string& input,
               std::string& output, std::string& mapping) {
    int keys = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const auto value = [&]() -> const std::string& { return args[++i]; };
        if ((arg == "-o" || arg == "--output") && hasValue) {
            output = value();
        } else if (arg == "--preset" && hasValue) {
            const auto preset = ParsePreset(value());
            if (!preset) throw UsageError{"--preset is one of " + PresetNames(", ")};
            options.Kind = *preset;
        } else if (arg == "--sheet" && hasValue) {
            options.Sheet = value();
        } else if (arg == "--key" && hasValue) {
            options.KeyText = value();
            ++keys;
        } else if (arg == "--key-row" && hasValue) {
            if (!ParseInt(value(), options.KeyRow) || options.KeyRow < 1)
                throw UsageError{"--key-row needs a row number from 1"};
            ++keys;
        } else if (arg == "--key-file" && hasValue) {
            options.KeyFile = value();
            ++keys;
        } else if (arg == "--options" && hasValue) {
            if (!ParseInt(value(), options.Options) || options.Options < 1 || options.Options > 5)
                throw UsageError{"--options needs a number from 1 to 5"};
        } else if (arg == "--name-columns" && hasValue) {
            const auto columns = ParseColumnList(value());
            if (!columns) throw UsageError{"--name-columns needs columns such as A or A,B"};
            options.NameColumns = *columns;
        } else if (arg == "--items" && hasValue) {
            options.Items = ParseColumnRange(value());
            if (!options.Items) throw UsageError{"--items needs FIRST:LAST, such as C:AF or 3:32"};
        } else if (arg == "--fixed" && hasValue) {
            if (!ParseFixedRanges(value(), options.FixedName, options.FixedAnswers))
                throw UsageError{"--fixed needs name=S-E,answers=S-E (1-based positions)"};
            const std::string problem = FixedRangesProblem(options.FixedName, options.FixedAnswers);
            if (!problem.empty()) throw UsageError{problem};
        } else if (arg == "--encoding" && hasValue) {
            options.Encoding = value();
        } else if (arg == "--delimiter" && hasValue) {
            options.Delimiter = ParseDelimiter(value());
        } else if (arg == "--invalid" && hasValue) {
            const std::string& how = value();
            if (how != "error" && how != "blank") throw UsageError{"--invalid is error or blank"};
            options.Invalid = how == "blank" ? InvalidCells::Blank : InvalidCells::Error;
        } else if (arg == "--mapping" && hasValue) {
            mapping = value();
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (input.empty()) {
            input = arg;
        } else {
            throw UsageError{"import takes one input file"};
        }
    }
    if (input.empty()) throw UsageError{"import needs an input file"};
    if (output.empty()) throw UsageError{"import needs -o OUT.nlr"};
    if (keys > 1) throw UsageError{"give the key once: --key, --key-row or --key-file"};
    if (options.Kind == Preset::Fixed &&
        (!options.FixedName.Valid() || !options.FixedAnswers.Valid()))
        throw UsageError{"--preset fixed needs --fixed name=S-E,answers=S-E"};
}

// The outputs are none of the files read, and not one file twice.
void RefuseSameFiles(const ImportOptions& options, const std::string& input,
                     const std::string& output, const std::string& mapping) {
    for (const std::string* read : {&input, &options.KeyFile}) {
        if (read->empty()) continue;
        RefuseSameFile(*read, output);
        if (!mapping.empty()) RefuseSameFile(*read, mapping);
    }
    if (!mapping.empty() && SameFile(output, mapping))
        throw IoError(FormatMessage(msg::kSameOutputs, {mapping, output}));
}

// The project and its mapping, both or neither: each target is checked and
// written aside before either replaces its file.
void SaveOutputs(AppObjects& app, const ImportReport& report, const std::string& output,
                 const std::string& mapping) {
    ReplaceFile project(output);
    std::optional<ReplaceFile> table;
    if (!mapping.empty()) table.emplace(mapping);
    std::vector<std::pair<ReplaceFile*, int>> files{{&project, app.Engine.Write(project)}};
    if (table) {
        const std::string csv = MappingCsv(report);
        errno = 0;
        const bool written = std::fwrite(csv.data(), 1, csv.size(), table->File()) == csv.size();
        files.emplace_back(&*table, written ? 0 : (errno ? errno : EIO));
    }
    ReplaceFile::CommitAll(files);
    app.Engine.MarkSaved();
    app.Global.FileName = output;
}

}  // namespace

int Import(const std::vector<std::string>& args) {
    ImportOptions options;
    std::string input, output, mapping;
    ParseArgs(args, options, input, output, mapping);
    RefuseSameFiles(options, input, output, mapping);

    AppObjects& app = RunObjects();
    const ImportReport report = ImportAnswers(app, input, options);
    SaveOutputs(app, report, output, mapping);
    std::fputs(SummaryText(report).c_str(), stderr);
    return kOk;
}

}  // namespace nilara::cli
