// nilara-cli: the program's computations and reports without a display.
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "core/ChartKinds.h"
#include "core/Errors.h"
#include "core/Version.h"
#include "import/PresetRegistry.h"
#include "views/ResultWindows.h"

namespace {

// The usage text; the names in braces come from the registries.
constexpr const char* kUsageText =
    "Usage: nilara-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  rescore FILE.nlr [-o OUT.nlr] [--weights RIGHT,WRONG]\n"
    "          [--void ITEM:credit|drop]... [--unvoid ITEM]... [--keys ITEM=A/C]...\n"
    "      Open the project, score every subject again from the raw answers,\n"
    "      optionally apply the weights of a right and a wrong answer, and save\n"
    "      to OUT.nlr (default: back to FILE.nlr). --void voids an item: credit\n"
    "      counts it right for everyone, drop leaves it out; --unvoid takes that\n"
    "      back; --keys takes any of the letters as right. Each is logged in\n"
    "      the project, in the order given.\n"
    "  json FILE.nlr\n"
    "      Open the project, bring the scores up to date (only when the file\n"
    "      says they are out of date), run every analysis in the order of\n"
    "      \"Olah Semua Otomatis\" and print every figure as one JSON document.\n"
    "  report FILE.nlr [--view NAME] [--decimal-separator SEP] [--output OUT.txt]\n"
    "      Open the project as \"Baca File yg Ada\" does, run \"Olah Semua\n"
    "      Otomatis\" and print its preview, one line per preview line. With\n"
    "      --view, print the report of one window as its \"Cetak\" does after\n"
    "      the window was shown; NAME is one of\n"
    "{views}.\n"
    "      Numbers use the decimal separator of the user's locale\n"
    "      (LC_ALL, LC_NUMERIC, LANG) unless --decimal-separator names one.\n"
    "      --output appends the report to a text file (CR LF line ends) the\n"
    "      way \"Cetak ke file\" does, instead of printing it.\n"
    "  report FILE.nlr --pdf OUT.pdf [--summary] [--decimal-separator SEP]\n"
    "      The report of \"Olah Semua Otomatis\" as a PDF file, paged as\n"
    "      printing pages it, followed by the charts: the score histogram, the\n"
    "      difficulty-discrimination map and the option plot of every item.\n"
    "      --summary leaves out the lists of subjects (the scores, the halves of\n"
    "      the reliability, the groups' members), keeping their headings.\n"
    "      Drawn by nilara-chart, as chart is.\n"
    "  report FILE.nlr [--summary-pdf OUT.pdf] [--summary-data OUT.csv|OUT.json]\n"
    "         [--decimal-separator SEP]\n"
    "      The summary report a teacher hands in (Laporan Ringkas): the heading\n"
    "      kept in the project (school, subject, class, date, teacher), the test\n"
    "      in brief (N, k, mean, SD, KR-20 with its 95% interval, SEM), the\n"
    "      score histogram and a line per item (p, D, item-rest correlation,\n"
    "      flags, advice). --summary-pdf draws it (two pages up to about 50\n"
    "      items; nilara-chart, as chart); --summary-data writes its tables as\n"
    "      CSV sections or one JSON document, replaced safely.\n"
    "  stats FILE.nlr [--format text|json|csv] [--output OUT] [--decimal-separator SEP]\n"
    "                 [--low-d D] [--hard P] [--easy P] [--functioning P] [--blanks P]\n"
    "                 [--kd MAP.csv] [--kkm P]\n"
    "      Open the project, bring the scores up to date (only when the file\n"
    "      says they are out of date) and print the deeper statistics: the test\n"
    "      (mean, SD, skewness, kurtosis, KR-20 with its 95% interval, KR-21,\n"
    "      SEM, odd-even reliability), every item (p, D, point-biserial,\n"
    "      item-rest and biserial correlation, alpha if deleted, blanks), every\n"
    "      option (choosers overall and in the 27% groups, mean score,\n"
    "      point-biserial) and the score distribution, with flags. text is an\n"
    "      Indonesian report (numbers with the locale's decimal separator unless\n"
    "      --decimal-separator names one), json one document (null where a value\n"
    "      cannot be computed), csv one section per table. The flag thresholds\n"
    "      are proportions: --low-d (D below, default 0.2), --hard (p below,\n"
    "      0.2), --easy (p above, 0.9), --functioning (a distractor chosen by\n"
    "      fewer, 0.05), --blanks (blanks above, 0.1). --output writes to a file\n"
    "      (replaced safely) instead of standard output. With a KD map (the\n"
    "      project's, or --kd MAP.csv with columns butir,kd,nama) or --kkm it adds\n"
    "      the sub-scores per KD: per KD its items, mean, SD, daya serap, KR-20\n"
    "      and the share of subjects at or above the KKM (--kkm, else the\n"
    "      project's, else 75); per subject the score, percent and ketuntasan\n"
    "      per KD and the nilai (0-100) with tuntas (json: subscores; csv: the\n"
    "      sections kd and ketuntasan).\n"
    "  import INPUT -o OUT.nlr [--preset {presets}]\n"
    "         [--sheet NAME] [--key TEXT | --key-row N | --key-file FILE] [--options M]\n"
    "         [--name-columns A[,B]] [--items FIRST:LAST] [--fixed name=S-E,answers=S-E]\n"
    "         [--encoding NAME] [--delimiter C] [--invalid error|blank] [--mapping OUT.csv]\n"
    "         [--kd MAP.csv] [--kkm P]\n"
    "         [--forms MAP.csv [--form-column NAME|COLUMN]]\n"
    "      Read the answers from a spreadsheet (XLSX, ODS), a delimited text file\n"
    "      (CSV; the delimiter and the encoding are detected) or a fixed-width\n"
    "      file and save them as a new, never-scored project. The preset tells\n"
    "      the layout of a known export; auto (the default) finds the name\n"
    "      column, the item columns and a KUNCI row itself. Columns are letters\n"
    "      or 1-based numbers, rows 1-based. --invalid blank takes cells that\n"
    "      are not answers as blanks. --mapping writes each item's letter-to-\n"
    "      text table (forms, moodle) as CSV. --kd keeps the kisi-kisi (each item's\n"
    "      KD: a CSV butir,kd,nama or item,kd,name, ',' or ';') and --kkm the\n"
    "      passing percentage with the answers. --forms reads a test given as\n"
    "      several forms (paket A, B, ...): MAP.csv (paket,nomor,induk,opsi) tells\n"
    "      the master item and option order of each paket's positions, each row's\n"
    "      paket stands in the column headed Paket, Kode Paket, Form or Versi (or\n"
    "      the one --form-column names), and the answers are saved in master\n"
    "      order. Each paket may have its KUNCI row (they must agree), or --key\n"
    "      gives the master key. The summary goes to standard error.\n"
    "  export FILE.nlr -o OUT.xlsx [--table NAME] [--format csv|xlsx] [--summary]\n"
    "         [--decimal-separator SEP]\n"
    "      Open the project as \"Baca File yg Ada\" does and write the tables of\n"
    "      the result windows: every table as one Excel workbook (a sheet per\n"
    "      table, numbers as numbers, the summary report's sheet laporan-ringkas,\n"
    "      and a last sheet jawaban with the raw answers and the key as import\n"
    "      reads them back with --sheet jawaban; --summary leaves out the tables\n"
    "      listing the subjects and the answers), or with --table the one table\n"
    "      NAME (a window name as for report --view; unggul-asor-1 and\n"
    "      unggul-asor-2 for its two groups) as XLSX or CSV (UTF-8 with BOM; ';'\n"
    "      between the fields when the decimal separator is ','). The format\n"
    "      follows OUT's extension unless --format names it; OUT is replaced\n"
    "      safely.\n"
    "  chart FILE.nlr --kind {charts} [--item N] [--decimal-separator SEP]\n"
    "        [-o OUT.png|OUT.svg|OUT.pdf] [--data OUT.csv|OUT.json]\n"
    "      Draw a chart of the deeper statistics: the score histogram with the\n"
    "      mean and SD, the difficulty-discrimination map, the option plot of\n"
    "      item N (without --item, every item, one PDF page each), or the daya\n"
    "      serap per KD with the KKM line (kd: a project with a KD map). Drawn by\n"
    "      nilara-chart beside nilara-cli, which is built with the desktop\n"
    "      program; without it the command fails with a message. The map\n"
    "      takes the flag thresholds of stats (--low-d, --hard, --easy,\n"
    "      --functioning, --blanks). --data writes the chart's data, instead of\n"
    "      the drawing or beside it: the histogram's bins with the count, mean,\n"
    "      SD and bin width; the map's items (p, D, flags) with its limits; or a\n"
    "      row per item and option with the share choosing it in each of the\n"
    "      five score groups and the groups' sizes; or each KD's daya serap with\n"
    "      the KKM. CSV sections or one JSON\n"
    "      document by OUT's extension, replaced safely; without -o no\n"
    "      nilara-chart is needed.\n"
    "  rasch FILE.nlr [--format text|json|csv] [--extreme R] [--scale S] [--output OUT]\n"
    "        [--decimal-separator SEP]\n"
    "      Fit the Rasch model to the scored answers (a blank is wrong) by\n"
    "      conditional maximum likelihood: item difficulties in logits summing\n"
    "      to 0 with their standard errors, items no subject separates listed\n"
    "      and left out, the measure of every raw score (scores 0 and k at R and\n"
    "      k - R, default 0.3), every subject's measure, infit and outfit mean\n"
    "      squares with their t (items also flagged outside 0.5-1.5 or beyond\n"
    "      |t| 2), the log-likelihood and the separation reliabilities. --scale\n"
    "      adds the measures on a scale of the user's: range:LOW:HIGH puts\n"
    "      scores 0 and k at LOW and HIGH, mean:MEAN:SD gives the subjects that\n"
    "      mean and SD. Formats and --output as for stats.\n"
    "  --version   Print the version of nilara-cli.\n"
    "\n"
    "Work that runs over a second (opening a project, \"Olah Semua Otomatis\",\n"
    "the statistics) shows how far it got on a line of standard error when that\n"
    "is a terminal; every command takes --quiet to leave it out.\n"
    "Errors are printed to standard error as the program shows them.\n"
    "Exit status: 0 success, 1 the command failed, 2 wrong usage.\n";

// Names joined by ", ", in lines of at most 78 characters indented by 8.
std::string Wrapped(const std::vector<std::string_view>& names) {
    // text collects finished lines. line starts as the 8-space indent, so a size above 8 means it
    // already holds a word.
    std::string text, line = "        ";
    for (size_t i = 0; i < names.size(); ++i) {
        // Every name but the last gets a trailing comma, so names x, y, z become the words "x,",
        // "y," and "z".
        std::string word(names[i]);
        if (i + 1 < names.size()) word += ',';
        // Breaks only when the line already has a word and a space plus this word would pass 78.
        // For example, a 75-character line and a 6-character word give 75 + 1 + 6 = 82 > 78, so
        // the line is flushed and the word starts a fresh indented line. A word longer than 70
        // characters still goes alone on a line wider than 78.
        if (line.size() > 8 && line.size() + 1 + word.size() > 78) {
            text += line + '\n';
            line = "        ";
        }
        // The separating space only goes between words, never right after the indent.
        if (line.size() > 8) line += ' ';
        line += word;
    }
    // The last line ends without a newline, because the usage text supplies ".\n" after {views}.
    // With no names, the result is just the indent.
    return text + line;
}

// Builds the text on every call, filling the placeholders from the registries, so the listed names
// follow whatever the registries hold.
std::string Usage() {
    std::string text = kUsageText;
    const auto replace = [&](std::string_view token, const std::string& with) {
        // Every occurrence is replaced. Searching again from after the inserted text means a
        // replacement that contains the token is never replaced a second time, which would
        // otherwise loop forever.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), with), at += with.size();
    };
    replace("{presets}", nilara::PresetNames("|"));
    replace("{charts}", nilara::ChartKindNames("|", "|"));
    // The preset and chart names are filled in inline where the option syntax lists alternatives;
    // only the window names get indented, wrapped lines of their own.
    replace("{views}", Wrapped(nilara::ResultWindowNames()));
    return text;
}

using Command = int (*)(const std::vector<std::string>& args);

// The command of that name, or null.
Command CommandOf(std::string_view name) {
    // A fixed table of the eight commands. Names match exactly and are case-sensitive, so "Stats"
    // is not found.
    static constexpr struct {
        std::string_view name;
        Command run;
    } kCommands[] = {{"rescore", nilara::cli::Rescore}, {"json", nilara::cli::Json},
                     {"report", nilara::cli::Report},   {"stats", nilara::cli::Stats},
                     {"import", nilara::cli::Import},   {"export", nilara::cli::Export},
                     {"chart", nilara::cli::Chart},     {"rasch", nilara::cli::Rasch}};
    for (const auto& command : kCommands)
        if (command.name == name) return command.run;
    // The caller turns null into a usage error.
    return nullptr;
}

}  // namespace

// The exit status is kOk, kUsage or kFailed, or whatever status the command's run set.
int main(int argc, char** argv) {
    using namespace nilara;
    // Arguments without the program name. The command name is taken off the front below, so each
    // command sees only its own arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments, usage goes to standard error with the usage status. An explicit help
    // request instead prints to standard output and succeeds.
    if (args.empty()) {
        std::fputs(Usage().c_str(), stderr);
        return cli::kUsage;
    }
    // Copied rather than referenced, because erasing the front element would leave a reference to
    // it dangling.
    const std::string command = args.front();
    args.erase(args.begin());
    // Stays kFailed unless the command's run assigns it, so a run ended through the error callback
    // exits with failure.
    int status = cli::kFailed;
    try {
        // Help is checked before any command lookup and ignores further arguments.
        if (command == "-h" || command == "--help" || command == "help") {
            std::fputs(Usage().c_str(), stdout);
            return cli::kOk;
        }
        // --version counts only when it stands alone. With more arguments it reaches the lookup,
        // finds no such command and becomes a usage error.
        if (command == "--version" && args.empty()) {
            std::printf("nilara-cli %s\n", kVersion);
            return cli::kOk;
        }
        const Command run = CommandOf(command);
        if (!run) throw UsageError{"unknown command: " + command};
        // The second callable takes an error message. It clears the progress line first, so the
        // message starts on a clean line, then prints the message's shown form on standard error.
        RunCommand([&] { status = run(args); },
                   [](const std::string& message) {
                       cli::RunProgressLine().Clear();
                       std::fprintf(stderr, "%s\n", ShownMessage(message).c_str());
                   });
        cli::RunProgressLine().Clear();  // work stopped short leaves its line
    } catch (const UsageError& e) {
        // A usage error that reaches here, such as an unknown command, prints its message, a blank
        // line and the full usage on standard error.
        std::fprintf(stderr, "nilara-cli: %s\n\n%s", e.message.c_str(), Usage().c_str());
        return cli::kUsage;
    }
    // Either kFailed or the status the command returned.
    return status;
}
