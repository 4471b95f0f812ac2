#!/usr/bin/env bash
# Wrong usage of every command, and of nilara-chart behind nilara-cli chart:
# the exit status, the first line on standard error and, for a usage error,
# the program's usage text after it. Empty arguments are part of the table: an
# empty name leaves the project file still to be given, except for json.
set -u
cli=$(realpath "${1:?nilara-cli}")
chart="$(dirname "$cli")/nilara-chart"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$work" || exit 1

# The usage texts: nilara-cli's as --help prints it, nilara-chart's after the
# message and a blank line of a run without arguments.
"$cli" --help > cli-usage
[ -x "$chart" ] && { "$chart" > out 2> err; tail -n +3 err > chart-usage; }

# status | program and arguments (shell words) | first line on standard error
while IFS='|' read -r status line message; do
  status=${status// /} line=${line# } line=${line% } message=${message# }
  eval "args=($line)"
  program=${args[0]}
  args=("${args[@]:1}")
  if [ "$program" = chart ] || [ "${args[0]:-}" = chart ]; then
    [ -x "$chart" ] || continue
  fi
  if [ "$program" = chart ]; then bin=$chart; else bin=$cli; fi
  "$bin" "${args[@]}" > out 2> err
  got=$?
  [ "$got" -eq "$status" ] || fail "$line: exit $got, expected $status"
  [ "$(head -n 1 err)" = "$message" ] || fail "$line: first line \"$(head -n 1 err)\", expected \"$message\""
  [ -s out ] && fail "$line: printed on standard output"
  case $message in
    "nilara-cli: "*) usage=cli-usage ;;
    "nilara-chart: "*) usage=chart-usage ;;
    "Usage: "*) cmp -s cli-usage err || fail "$line: not the usage text alone"; continue ;;
    *) continue ;;
  esac
  { printf '%s\n\n' "$message"; cat "$usage"; } | cmp -s - err || fail "$line: not followed by the usage text"
done <<'TABLE'
2 | cli | Usage: nilara-cli COMMAND [ARGS]
2 | cli frobnicate | nilara-cli: unknown command: frobnicate
2 | cli --version extra | nilara-cli: unknown command: --version
2 | cli rescore | nilara-cli: rescore needs a project file
2 | cli rescore a.nlr b.nlr | nilara-cli: rescore takes one project file
2 | cli rescore a.nlr --weights 1 | nilara-cli: --weights needs two whole numbers, RIGHT,WRONG (for example 4,-1)
2 | cli rescore --weights 4,x | nilara-cli: --weights needs two whole numbers, RIGHT,WRONG (for example 4,-1)
2 | cli rescore a.nlr --weights | nilara-cli: unknown or incomplete option: --weights
2 | cli rescore a.nlr -o | nilara-cli: unknown or incomplete option: -o
2 | cli rescore a.nlr --weights=4,-1 | nilara-cli: unknown or incomplete option: --weights=4,-1
2 | cli rescore '' | nilara-cli: rescore needs a project file
2 | cli rescore a.nlr '' | nilara-cli: rescore takes one project file
2 | cli rescore - | nilara-cli: unknown or incomplete option: -
2 | cli json | nilara-cli: json takes exactly one project file
2 | cli json a.nlr b.nlr | nilara-cli: json takes exactly one project file
2 | cli json -x | nilara-cli: json takes exactly one project file
2 | cli json '' a.nlr | nilara-cli: json takes exactly one project file
1 | cli json '' | No such file or directory
2 | cli report | nilara-cli: report needs a project file
2 | cli report a.nlr b.nlr | nilara-cli: report takes one project file
2 | cli report a.nlr --view | nilara-cli: unknown or incomplete option: --view
2 | cli report a.nlr --view nilai | nilara-cli: unknown view: nilai
2 | cli report a.nlr --decimal-separator ab | nilara-cli: --decimal-separator takes one character
2 | cli report --decimal-separator ab | nilara-cli: --decimal-separator takes one character
2 | cli report a.nlr --pdf r.pdf --view skor | nilara-cli: --pdf writes the whole report: no --view, no --output
2 | cli report a.nlr --pdf r.pdf -o r.txt | nilara-cli: --pdf writes the whole report: no --view, no --output
2 | cli report a.nlr --output=r.txt | nilara-cli: unknown or incomplete option: --output=r.txt
2 | cli report a.nlr --bogus --decimal-separator ab | nilara-cli: unknown or incomplete option: --bogus
1 | cli report '' tidak-ada.nlr | No such file or directory
2 | cli report tidak-ada.nlr '' | nilara-cli: report takes one project file
2 | cli report a.nlr --summary | nilara-cli: --summary leaves the lists out of the PDF report: it goes with --pdf
2 | cli report a.nlr --summary-data d.txt | nilara-cli: --summary-data takes FILE.csv or FILE.json
2 | cli report a.nlr --summary-pdf s.pdf --view skor | nilara-cli: --summary-pdf and --summary-data write the summary report: no --pdf, --view or --output
2 | cli report a.nlr --summary-data d.csv --pdf r.pdf | nilara-cli: --summary-pdf and --summary-data write the summary report: no --pdf, --view or --output
2 | cli report a.nlr --summary-pdf | nilara-cli: unknown or incomplete option: --summary-pdf
2 | cli stats | nilara-cli: stats needs a project file
2 | cli stats a.nlr b.nlr | nilara-cli: stats takes one project file
2 | cli stats a.nlr --format xml | nilara-cli: unknown format: xml
2 | cli stats a.nlr --low-d 1.5 | nilara-cli: --low-d takes a proportion from 0 to 1 (for example 0.2)
2 | cli stats a.nlr --hard 0,2 | nilara-cli: --hard takes a proportion from 0 to 1 (for example 0.2)
2 | cli stats a.nlr --blanks | nilara-cli: unknown or incomplete option: --blanks
2 | cli stats a.nlr --kind dd | nilara-cli: unknown or incomplete option: --kind
2 | cli stats a.nlr --format=json | nilara-cli: unknown or incomplete option: --format=json
2 | cli rasch | nilara-cli: rasch needs a project file
2 | cli rasch a.nlr --format xml | nilara-cli: unknown format: xml
2 | cli rasch a.nlr --extreme 1 | nilara-cli: --extreme takes a score between 0 and 1 (for example 0.3)
2 | cli rasch a.nlr --extreme 0,3 | nilara-cli: --extreme takes a score between 0 and 1 (for example 0.3)
2 | cli rasch a.nlr --extreme | nilara-cli: unknown or incomplete option: --extreme
2 | cli rasch a.nlr --scale range:0 | nilara-cli: --scale is range:LOW:HIGH or mean:MEAN:SD (for example range:0:100 or mean:500:100)
2 | cli rasch a.nlr --scale mean:500:0 | nilara-cli: --scale is range:LOW:HIGH or mean:MEAN:SD (for example range:0:100 or mean:500:100)
2 | cli export | nilara-cli: export needs a project file
2 | cli export a.nlr | nilara-cli: export needs -o OUT
2 | cli export a.nlr -o '' | nilara-cli: export needs -o OUT
2 | cli export a.nlr -o x.csv | nilara-cli: a CSV file holds one table: --table NAME
2 | cli export a.nlr -o x --format ods | nilara-cli: --format is csv or xlsx
2 | cli export a.nlr -o x.xlsx --table nilai | nilara-cli: unknown table: nilai
2 | cli export a.nlr b.nlr -o x.xlsx | nilara-cli: export takes one project file
2 | cli export a.nlr --format csv -o x.xlsx | nilara-cli: a CSV file holds one table: --table NAME
2 | cli export -o x.xlsx | nilara-cli: export needs a project file
2 | cli export a.nlr --table skor --summary -o x.xlsx | nilara-cli: --summary leaves the lists out of the whole workbook: no --table
2 | cli import | nilara-cli: import needs an input file
2 | cli import in.csv | nilara-cli: import needs -o OUT.nlr
2 | cli import in.csv -o x.nlr -o '' | nilara-cli: import needs -o OUT.nlr
2 | cli import in.csv other.csv -o x.nlr | nilara-cli: import takes one input file
2 | cli import in.csv -o x.nlr --preset excel | nilara-cli: --preset is one of auto, sheet, zipgrade, forms, moodle, fixed
2 | cli import in.csv -o x.nlr --key A --key-row 2 | nilara-cli: give the key once: --key, --key-row or --key-file
2 | cli import in.csv -o x.nlr --key A --key A | nilara-cli: give the key once: --key, --key-row or --key-file
2 | cli import in.csv --key A --key B | nilara-cli: import needs -o OUT.nlr
2 | cli import --key A --key B -o x.nlr | nilara-cli: import needs an input file
2 | cli import in.csv -o x.nlr --key-row 0 | nilara-cli: --key-row needs a row number from 1
2 | cli import in.csv -o x.nlr --options 6 | nilara-cli: --options needs a number from 1 to 5
2 | cli import in.csv -o x.nlr --name-columns '' | nilara-cli: --name-columns needs columns such as A or A,B
2 | cli import in.csv -o x.nlr --items C | nilara-cli: --items needs FIRST:LAST, such as C:AF or 3:32
2 | cli import in.csv -o x.nlr --fixed bad | nilara-cli: --fixed needs name=S-E,answers=S-E (1-based positions)
2 | cli import in.csv -o x.nlr --preset fixed --fixed name=1-10,answers=11-2000000000 | nilara-cli: Rentang jawaban 11-2000000000 memuat 1999999990 butir soal, batasnya 1000
2 | cli import in.csv -o x.nlr --delimiter ab | nilara-cli: --delimiter needs one character (or "tab")
2 | cli import in.csv -o x.nlr --invalid maybe | nilara-cli: --invalid is error or blank
2 | cli import in.csv -o x.nlr --preset fixed | nilara-cli: --preset fixed needs --fixed name=S-E,answers=S-E
2 | cli import in.csv -o x.nlr --encoding | nilara-cli: unknown or incomplete option: --encoding
2 | cli import in.csv -o x.nlr --key A --key B --options 9 | nilara-cli: --options needs a number from 1 to 5
2 | cli import -o x.nlr --preset fixed | nilara-cli: import needs an input file
2 | cli chart | nilara-chart: chart needs a project file
2 | cli chart a.nlr b.nlr | nilara-chart: chart takes one project file
2 | cli chart a.nlr | nilara-chart: chart needs --kind
2 | cli chart a.nlr --kind pie | nilara-chart: --kind is histogram, dd, options or kd
2 | cli chart a.nlr --kind dd | nilara-chart: chart needs -o OUT
2 | cli chart a.nlr --kind dd --item 2 -o x.png | nilara-chart: --item goes with --kind options
2 | cli chart a.nlr --item 0 | nilara-chart: --item takes an item number from 1
2 | cli chart a.nlr --report --kind dd -o r.pdf | nilara-chart: --report goes without --kind
2 | cli chart a.nlr --report | nilara-chart: --report needs -o OUT.pdf
2 | cli chart a.nlr --report --data r.csv -o r.pdf | nilara-chart: --report goes without --data
2 | cli chart a.nlr --kind dd --data d.txt | nilara-chart: --data takes FILE.csv or FILE.json
2 | cli chart a.nlr --low-d 5 | nilara-chart: --low-d takes a proportion from 0 to 1 (for example 0.2)
2 | cli chart a.nlr --decimal-separator ab | nilara-chart: --decimal-separator takes one character
2 | cli chart a.nlr --bogus | nilara-chart: unknown or incomplete option: --bogus
2 | cli chart a.nlr --parent x | nilara-chart: --parent takes a process id
2 | cli chart a.nlr --kind=dd | nilara-chart: unknown or incomplete option: --kind=dd
2 | chart | nilara-chart: chart needs a project file
2 | chart --parent 0 a.nlr | nilara-chart: --parent takes a process id
2 | chart a.nlr --kind dd --data d.csv | nilara-chart: chart needs -o OUT
2 | chart a.nlr --report=yes | nilara-chart: unknown or incomplete option: --report=yes
2 | chart a.nlr --summary-report --kind dd -o r.pdf | nilara-chart: --summary-report goes without --kind
2 | chart a.nlr --summary-report | nilara-chart: --summary-report needs -o OUT.pdf
2 | chart a.nlr --summary-report --report -o r.pdf | nilara-chart: --report and --summary-report are two reports: one of them
2 | chart a.nlr --kind dd -o x.png --parent 1 --parent y | nilara-chart: --parent takes a process id
1 | cli rescore tidak-ada.nlr --quiet | No such file or directory
1 | cli json --quiet tidak-ada.nlr | No such file or directory
1 | cli report tidak-ada.nlr --quiet --quiet | No such file or directory
1 | cli stats tidak-ada.nlr --quiet | No such file or directory
1 | cli export tidak-ada.nlr -o x.xlsx --quiet | No such file or directory
1 | cli chart tidak-ada.nlr --kind dd --data d.csv --quiet | No such file or directory
1 | cli import tidak-ada.csv -o x.nlr --quiet | Berkas "tidak-ada.csv" tidak dapat dibuka: No such file or directory.
2 | cli json a.nlr --quiet=yes | nilara-cli: json takes exactly one project file
2 | cli stats a.nlr --quiet=yes | nilara-cli: unknown or incomplete option: --quiet=yes
TABLE

if [ "$failures" -eq 0 ]; then echo "usage: all checks passed"; exit 0; fi
echo "usage: $failures failed"; exit 1
