// nilara-cli import INPUT -o OUT.nlr [options]: new raw answers from a
// spreadsheet, a CSV or a fixed-width file, saved as a never-scored project.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/PetaKd.h"
#include "import/FormMapReader.h"
#include "import/ImportOptions.h"
#include "import/KdMapFile.h"
#include "import/PresetRegistry.h"
#include "storage/FileKind.h"
#include "storage/ReplaceFile.h"
#include "storage/StorageMessages.h"
#include "workflow/AppObjects.h"
#include "workflow/ImportWorkflow.h"

namespace nilara::cli {

namespace {

// "tab", the two characters \t, or a real tab all give a tab. Any other single character except a
// double quote, newline or carriage return is taken as it is, so ";" gives ';' and "ab" is
// refused.
char ParseDelimiter(const std::string& text) {
    if (text == "tab" || text == "\\t" || text == "\t") return '\t';
    if (text.size() == 1 && text != "\"" && text != "\n" && text != "\r") return text[0];
    throw UsageError{"--delimiter needs one character (or \"tab\")"};
}

// The kisi-kisi kept with the answers: its file and the KKM.
struct KdOptions {
    // The path of the kisi-kisi file; it stays empty when --kd is not given.
    std::string map;
    // When unset, Import uses kDefaultKkm.
    std::optional<double> kkm;
};

// Fills `options` from the arguments, and the input, output and mapping
// paths.
void ParseArgs(const std::vector<std::string>& args, ImportOptions& options, std::string& input,
               std::string& output, std::string& mapping, KdOptions& kd, std::string& forms,
               bool& quiet) {
    // --key, --key-row and --key-file are each marked Once with this same message.
    const std::string keyOnce = "give the key once: --key, --key-row or --key-file";
    CommandSyntax syntax;
    syntax.missing = "import needs an input file";
    syntax.surplus = "import takes one input file";
    syntax.options = {
        OutputOption(output).Required("import needs -o OUT.nlr"),
        ValueOption({"--preset"},
                    [&](const std::string& value) {
                        // An unknown preset name gives no value, and the error lists every name
                        // PresetNames gives.
                        const auto preset = ParsePreset(value);
                        if (!preset) throw UsageError{"--preset is one of " + PresetNames(", ")};
                        options.Kind = *preset;
                    }),
        ValueOption({"--sheet"}, options.Sheet),
        ValueOption({"--key"}, options.KeyText).Once(keyOnce),
        ValueOption({"--key-row"},
                    [&](const std::string& value) {
                        // Row numbers count from 1, so "0", "-3" or "x" is refused.
                        if (!ParseInt(value, options.KeyRow) || options.KeyRow < 1)
                            throw UsageError{"--key-row needs a row number from 1"};
                    })
            .Once(keyOnce),
        ValueOption({"--key-file"}, options.KeyFile).Once(keyOnce),
        ValueOption({"--options"},
                    [&](const std::string& value) {
                        // "5" is accepted, while "0" and "6" are refused.
                        if (!ParseInt(value, options.Options) || options.Options < 1 ||
                            options.Options > 5)
                            throw UsageError{"--options needs a number from 1 to 5"};
                    }),
        ValueOption({"--name-columns"},
                    [&](const std::string& value) {
                        const auto columns = ParseColumnList(value);
                        if (!columns)
                            throw UsageError{"--name-columns needs columns such as A or A,B"};
                        options.NameColumns = *columns;
                    }),
        ValueOption({"--items"},
                    [&](const std::string& value) {
                        // Assigned before the check; a failed parse throws, so the empty value is
                        // never used.
                        options.Items = ParseColumnRange(value);
                        if (!options.Items)
                            throw UsageError{"--items needs FIRST:LAST, such as C:AF or 3:32"};
                    }),
        ValueOption({"--fixed"},
                    [&](const std::string& value) {
                        // Two checks: first that the text parses, then FixedRangesProblem, whose
                        // message is passed on as it is for ranges that parse but are refused
                        // together.
                        if (!ParseFixedRanges(value, options.FixedName, options.FixedAnswers))
                            throw UsageError{
                                "--fixed needs name=S-E,answers=S-E (1-based positions)"};
                        const std::string problem =
                            FixedRangesProblem(options.FixedName, options.FixedAnswers);
                        if (!problem.empty()) throw UsageError{problem};
                    }),
        ValueOption({"--encoding"}, options.Encoding),
        ValueOption({"--delimiter"},
                    [&](const std::string& value) { options.Delimiter = ParseDelimiter(value); }),
        ValueOption({"--invalid"},
                    [&](const std::string& how) {
                        if (how != "error" && how != "blank")
                            throw UsageError{"--invalid is error or blank"};
                        options.Invalid =
                            how == "blank" ? InvalidCells::Blank : InvalidCells::Error;
                    }),
        ValueOption({"--mapping"}, mapping),
        ValueOption({"--kd"}, kd.map),
        ValueOption({"--kkm"},
                    [&](const std::string& value) {
                        try {
                            // A bad KKM from ParseKkm is reported as wrong usage rather than as an
                            // input error.
                            kd.kkm = ParseKkm(value);
                        } catch (const InputError&) {
                            throw UsageError{"--kkm needs a percentage from 0 to 100"};
                        }
                    }),
        ValueOption({"--forms"}, forms),
        ValueOption({"--form-column"}, options.FormColumn),
        QuietOption(quiet),
    };
    // The single positional argument is the input file.
    input = ParseCommandLine(args, syntax)[0];
    // Checked only after every option is read, so --preset fixed and --fixed may come in either
    // order.
    if (options.Kind == Preset::Fixed &&
        (!options.FixedName.Valid() || !options.FixedAnswers.Valid()))
        throw UsageError{"--preset fixed needs --fixed name=S-E,answers=S-E"};
    // Also checked after parsing, since --forms may follow --form-column.
    if (!options.FormColumn.empty() && forms.empty())
        throw UsageError{"--form-column needs --forms MAP.csv"};
}

// The outputs are none of the files read, and not one file twice.
void RefuseSameFiles(const ImportOptions& options, const std::string& input,
                     const std::string& output, const std::string& mapping,
                     const std::string& forms) {
    // Each file that is read is compared with each output. An option not given leaves an empty
    // path, which is skipped.
    for (const std::string* read : {&input, &options.KeyFile, &forms}) {
        if (read->empty()) continue;
        RefuseSameFile(*read, output);
        if (!mapping.empty()) RefuseSameFile(*read, mapping);
    }
    // The two outputs are also compared with each other, since both would be written.
    if (!mapping.empty() && SameFile(output, mapping))
        throw IoError(FormatMessage(msg::kSameOutputs, {mapping, output}));
}

// The project and its mapping, both or neither: each target is checked and
// written aside before either replaces its file.
void SaveOutputs(AppObjects& app, const ImportReport& report, const std::string& output,
                 const std::string& mapping) {
    // Each target is written aside through its ReplaceFile and takes its final place only at
    // CommitAll.
    ReplaceFile project(output);
    std::optional<ReplaceFile> table;
    if (!mapping.empty()) table.emplace(mapping);
    // The project's write status from the engine is paired with its file, the same way the
    // mapping's error code is paired below.
    std::vector<std::pair<ReplaceFile*, int>> files{{&project, app.Engine.Write(project)}};
    if (table) {
        const std::string csv = MappingCsv(report);
        // Cleared so that a short write with errno left unset is reported as EIO rather than a
        // stale error.
        errno = 0;
        const bool written = std::fwrite(csv.data(), 1, csv.size(), table->File()) == csv.size();
        files.emplace_back(&*table, written ? 0 : (errno ? errno : EIO));
    }
    // Each file is committed with its own error code, where 0 means written.
    ReplaceFile::CommitAll(files);
    // The engine is marked saved and the file name set only once both files have been committed.
    app.Engine.MarkSaved();
    app.Global.FileName = output;
}

}  // namespace

// Parses and checks the options, reads the form map, imports the answers, takes the kisi-kisi, and
// saves the project with any mapping.
int Import(const std::vector<std::string>& args) {
    ImportOptions options;
    std::string input, output, mapping, forms;
    KdOptions kd;
    bool quiet = false;
    // Every usage error is raised here, before any file is opened.
    ParseArgs(args, options, input, output, mapping, kd, forms, quiet);
    RefuseSameFiles(options, input, output, mapping, forms);
    // The kisi-kisi file is checked against the project output only; it is not compared with the
    // mapping.
    if (!kd.map.empty()) RefuseSameFile(kd.map, output);
    // The map is checked before any answer is read.
    if (!forms.empty()) options.Forms = ReadFormMap(forms);

    AppObjects& app = RunObjects();
    // ImportAnswers fills app.Mentah. Its item count, JumButir, is what the kisi-kisi file is then
    // read against; without --kd, an empty map goes in with the KKM.
    const ImportReport report = ImportAnswers(app, input, options, RunProgress(quiet));
    // Nothing is written unless the map fits the answers.
    TakeImportedKdMap(
        app, kd.map.empty() ? std::vector<KdItem>{} : ReadKdMapFile(kd.map, app.Mentah.JumButir),
        kd.kkm.value_or(kDefaultKkm));
    // Saving comes only after the imported map has been taken, so a map that does not fit leaves
    // no output.
    SaveOutputs(app, report, output, mapping);
    // The summary goes to standard error, and only after both files have been saved.
    std::fputs(SummaryText(report).c_str(), stderr);
    return kOk;
}

}  // namespace nilara::cli
