#!/usr/bin/env bash
# nilara-cli chart: with nilara-chart beside it, each chart into PNG, SVG and
# PDF (the picture's size, not blank, the PDF's pages and text), the errors;
# without it (a build without the desktop program), a clear error.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
project="$data/stats/kunci-salah.nlr"
py=python3
"$py" -c "import PIL" 2> /dev/null || py=/usr/bin/python3

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 200 "$work/err"))"
}

# --data: the chart's data as result tables, needing no helper. Five subjects
# answer items keyed a, b, c with options a-c: S1 abc (3), S2 abb (2), S3 acc
# (2), S4 *bc (2), S5 bba (1); S6 alone answers abc.
project_file() {  # name, subjects as "NAME:ANSWERS"...
  local name=$1; shift
  { printf '<?xml version="1.0"?>\n<NILARA file_version="4.0.1"><Data_Mentah><Kunci>abc</Kunci>'
    printf '<JumSubyek>%d</JumSubyek><JumButir>3</JumButir><JumPilihan>3</JumPilihan>' $#
    printf '<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>%d</JumItem>' $#
    for subject in "$@"; do printf '<Subyek><Nama>%s</Nama><Jwb>%s</Jwb></Subyek>' "${subject%%:*}" "${subject#*:}"; done
    printf '</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0'
    printf '</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1</BobotBetul><BobotSalah>0'
    printf '</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor></NILARA>\n'
  } > "$work/$name.nlr"
}
project_file five S1:abc S2:abb S3:acc S4:*bc S5:bba
project_file one S6:abc
# name, fixture, options
while read -r name fixture options; do
  for ext in csv json; do
    expect_status 0 "--data $name.$ext" "$cli" chart "$work/$fixture.nlr" $options \
      --data "$work/$name.$ext"
  done
done <<'RUNS'
five-histogram five --kind histogram
five-dd five --kind dd --hard 0.7
five-options five --kind options
five-options-2 five --kind options --item 2
one-histogram one --kind histogram
one-dd one --kind dd
one-options one --kind options
RUNS
"$py" - "$work" <<'PY' || fail "the chart data differ from the figures worked out by hand"
import csv, json, math, sys
work = sys.argv[1]
# The 27% groups are one subject each (S1 over S5); the five score groups,
# lowest first, are S5, S2, S3, S4, S1 (equal scores in the order of entry).
# Item 1 has a blank in 1 of 5 answers; every item's item-rest r is below 0.
def line(item, option, key, shares, n=(1, 1, 1, 1, 1)):
    return {"item": item, "option": option, "is_key": key, "shares": list(shares), "group_n": list(n)}
five_options = [
    line(1, "a", True, (0, 1, 1, 0, 1)), line(1, "b", False, (1, 0, 0, 0, 0)),
    line(1, "c", False, (0,) * 5), line(1, "*", False, (0, 0, 0, 1, 0)),
    line(2, "a", False, (0,) * 5), line(2, "b", True, (1, 1, 0, 1, 1)),
    line(2, "c", False, (0, 0, 1, 0, 0)), line(2, "*", False, (0,) * 5),
    line(3, "a", False, (1, 0, 0, 0, 0)), line(3, "b", False, (0, 1, 0, 0, 0)),
    line(3, "c", True, (0, 0, 1, 1, 1)), line(3, "*", False, (0,) * 5)]
want = {
    "five-histogram": {
        "histogram": [{"from": 1, "to": 2, "n": 1}, {"from": 2, "to": 3, "n": 3},
                      {"from": 3, "to": 4, "n": 1}],
        "histogram_summary": {"n": 5, "mean": 2, "sd": math.sqrt(2 / 4), "bin_width": 1}},
    "five-dd": {
        "dd_map": [{"item": 1, "p": 0.6, "d": 1, "flags": ["negative_r", "hard", "blanks"]},
                   {"item": 2, "p": 0.8, "d": 0, "flags": ["negative_r", "low_d"]},
                   {"item": 3, "p": 0.6, "d": 1, "flags": ["negative_r", "hard"]}],
        "dd_limits": {"hard": 0.7, "easy": 0.9, "low_d": 0.2}},
    "five-options": {"option_plots": five_options},
    "five-options-2": {"option_plots": [l for l in five_options if l["item"] == 2]},
    # One subject: no 27% groups, so no D and nothing on the map; no SD; four
    # empty score groups.
    "one-histogram": {
        "histogram": [{"from": 3, "to": 4, "n": 1}],
        "histogram_summary": {"n": 1, "mean": 3, "sd": None, "bin_width": 1}},
    "one-dd": {
        "dd_map": [{"item": i, "p": None, "d": None, "flags": None} for i in (1, 2, 3)],
        "dd_limits": {"hard": 0.2, "easy": 0.9, "low_d": 0.2}},
    "one-options": {"option_plots": [
        line(i + 1, o, o == "abc"[i], (int(o == "abc"[i]), None, None, None, None), (1, 0, 0, 0, 0))
        for i in range(3) for o in "abc*"]},
}
# A CSV section spreads the JSON lists over numbered columns.
spread = {"shares": "share_group", "group_n": "n_group"}
def csv_row(obj):
    row = {}
    for key, value in obj.items():
        if key in spread:
            row.update((f"{spread[key]}{i + 1}", v) for i, v in enumerate(value))
        elif isinstance(value, list):
            row[key] = " ".join(value)
        else:
            row[key] = value
    return row
def same(got, expected):
    if isinstance(expected, bool) or expected is None:
        return got == expected or got == {True: "true", False: "false", None: ""}[expected]
    if isinstance(expected, (int, float)):
        return isinstance(got, (int, float, str)) and got != "" and math.isclose(
            float(got), expected, rel_tol=1e-12, abs_tol=1e-15)
    if isinstance(expected, list):
        return isinstance(got, list) and len(got) == len(expected) and all(map(same, got, expected))
    if isinstance(expected, dict):
        return isinstance(got, dict) and list(got) == list(expected) and all(
            same(got[k], expected[k]) for k in expected)
    return got == expected
bad = 0
for name, tables in want.items():
    document = json.load(open(f"{work}/{name}.json"))
    if not same(document, tables):
        print(f"{name}.json: {document}"); bad += 1
    sections = open(f"{work}/{name}.csv", encoding="utf-8").read().split("\n\n")
    got = {}
    for section in sections:
        head, *rows = section.strip("\n").split("\n")
        got[head.strip("[]")] = list(csv.DictReader(rows))
    expected = {key: [csv_row(r) for r in (rows if isinstance(rows, list) else [rows])]
                for key, rows in tables.items()}
    if not same(got, expected):
        print(f"{name}.csv: {got}"); bad += 1
sys.exit(bad)
PY
expect_status 2 "--data with another extension" "$cli" chart "$work/five.nlr" --kind dd --data "$work/d.txt"
grep -q -- "--data takes FILE.csv or FILE.json" "$work/err" || fail "--data d.txt: $(head -1 "$work/err")"
expect_status 1 "--data into a missing folder" "$cli" chart "$work/five.nlr" --kind dd \
  --data "$work/tidak-ada/d.csv"
grep -q "tidak-ada/d.csv" "$work/err" || fail "--data: the error does not name the file"
ln -s five.nlr "$work/five.json"
expect_status 1 "--data onto the project" "$cli" chart "$work/five.nlr" --kind dd --data "$work/five.json"
[ -L "$work/five.json" ] && grep -q "S5" "$work/five.nlr" || fail "--data replaced the project"
expect_status 1 "--data of item 4 of 3" "$cli" chart "$work/five.nlr" --kind options --item 4 \
  --data "$work/d.csv"
[ ! -e "$work/d.txt" ] && [ ! -e "$work/d.csv" ] && [ ! -e "$work/tidak-ada" ] ||
  fail "a failed --data left a file"

if [ ! -x "$(dirname "$cli")/nilara-chart" ]; then
  expect_status 1 "chart without the helper" "$cli" chart "$project" --kind dd -o "$work/a.png"
  grep -q "nilara-chart" "$work/err" || fail "the error does not name the helper: $(cat "$work/err")"
  [ ! -e "$work/a.png" ] || fail "a file was written"
  expect_status 1 "report --pdf without the helper" "$cli" report "$project" --pdf "$work/r.pdf"
  grep -q "nilara-chart" "$work/err" || fail "report --pdf: the error does not name the helper"
  [ ! -e "$work/r.pdf" ] || fail "report --pdf wrote a file"
  expect_status 1 "--data with -o without the helper" "$cli" chart "$project" --kind dd \
    --data "$work/a.csv" -o "$work/a.png"
  [ ! -e "$work/a.csv" ] || fail "--data was written without the chart"
else
  # The PDF report: every line of the report's text, in order, then the
  # charts, a page each (the histogram, the map, five option plots).
  expect_status 0 "report --pdf" "$cli" report "$project" --pdf "$work/r.pdf" --decimal-separator ,
  "$cli" report "$project" --decimal-separator , > "$work/r.txt"
  pdftotext -layout "$work/r.pdf" "$work/r-pdf.txt"
  "$py" - "$work/r.txt" "$work/r-pdf.txt" <<'PY' || fail "the PDF report's text differs from the report"
import sys
squeeze = lambda line: " ".join(line.split())
want = [squeeze(l) for l in open(sys.argv[1], encoding="utf-8") if l.strip()]
got = [squeeze(l) for l in open(sys.argv[2], encoding="utf-8") if l.strip()]
at = 0
for line in want:
    while at < len(got) and got[at] != line:
        at += 1
    assert at < len(got), f"missing or out of order: {line!r}"
    at += 1
PY
  pages=$(pdfinfo "$work/r.pdf" | awk '/^Pages:/ {print $2}')
  last=$((pages - 5))
  pdftotext -f "$last" -l "$last" "$work/r.pdf" - | grep -q "Peta Tingkat Kesukaran" ||
    fail "page $last of the PDF report is not the map"
  pdftotext -f "$pages" -l "$pages" "$work/r.pdf" - | grep -q "Butir 5" ||
    fail "the PDF report does not end with the option plot of item 5"
  expect_status 2 "report --pdf with --view" "$cli" report "$project" --view skor --pdf "$work/v.pdf"
  expect_status 1 "report --pdf into a missing folder" "$cli" report "$project" \
    --pdf "$work/tidak-ada/r.pdf"
  grep -q "tidak-ada/r.pdf" "$work/err" || fail "report --pdf: the error does not name the file"
  [ ! -e "$work/tidak-ada" ] && [ ! -e "$work/v.pdf" ] || fail "a failed report left a file"

  # The map takes the flag limits of stats.
  expect_status 0 "dd with --low-d" "$cli" chart "$project" --kind dd --low-d 0.9 \
    --decimal-separator , -o "$work/dd-limits.pdf"
  pdftotext "$work/dd-limits.pdf" - | grep -q "D di bawah 0,90" || fail "--low-d is not on the map"
  expect_status 2 "--low-d out of range" "$cli" chart "$project" --kind dd --low-d 2 -o "$work/x.png"
  grep -q -- "--low-d takes a proportion" "$work/err" || fail "--low-d 2: $(cat "$work/err")"

  for kind in histogram dd options; do
    expect_status 0 "$kind PNG" "$cli" chart "$project" --kind "$kind" -o "$work/$kind.png"
    expect_status 0 "$kind SVG" "$cli" chart "$project" --kind "$kind" -o "$work/$kind.svg"
    grep -q "<svg" "$work/$kind.svg" || fail "$kind.svg is no SVG"
    expect_status 0 "$kind PDF" "$cli" chart "$project" --kind "$kind" --decimal-separator , \
      -o "$work/$kind.pdf"
  done
  # The pictures: the expected size, and more than the white ground.
  "$py" - "$work" <<'PY' || fail "a PNG is empty or has the wrong size"
import struct, sys, zlib
for kind, size in (("histogram", (900, 560)), ("dd", (900, 620)), ("options", (900, 560))):
    raw = open(f"{sys.argv[1]}/{kind}.png", "rb").read()
    assert raw[:8] == b"\x89PNG\r\n\x1a\n", kind
    w, h = struct.unpack(">II", raw[16:24])
    assert (w, h) == size, (kind, w, h)
    # Inflate the image data and count the bytes that are not white.
    data, at = b"", 8
    while at < len(raw):
        n = struct.unpack(">I", raw[at:at + 4])[0]
        if raw[at + 4:at + 8] == b"IDAT":
            data += raw[at + 8:at + 8 + n]
        at += 12 + n
    pixels = zlib.decompress(data)
    ink = sum(1 for b in pixels if b not in (0, 255))
    assert ink > 1000, (kind, ink)
PY
  # Every item a page of the option plots, with its title and the legend.
  pages=$(pdfinfo "$work/options.pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" = 5 ] || fail "options.pdf has $pages pages, not 5"
  pdftotext "$work/options.pdf" "$work/options.txt"
  for text in "Butir 1" "Butir 5" "(kunci)" "Kosong" "Kunci mungkin salah"; do
    grep -qF "$text" "$work/options.txt" || fail "options.pdf lacks \"$text\""
  done
  pdftotext "$work/histogram.pdf" - | grep -q "Rata-rata = 2,33" || fail "histogram.pdf lacks the mean"
  pdftotext "$work/dd.pdf" - | grep -q "Daya pembeda" || fail "dd.pdf lacks its axis title"
  expect_status 0 "one item" "$cli" chart "$project" --kind options --item 5 -o "$work/b5.pdf"
  # --data beside -o: both, or neither when the chart fails.
  expect_status 0 "--data and -o" "$cli" chart "$work/five.nlr" --kind histogram \
    --data "$work/both.csv" -o "$work/both.svg"
  cmp -s "$work/both.csv" "$work/five-histogram.csv" || fail "--data beside -o wrote other data"
  grep -q "<svg" "$work/both.svg" || fail "--data beside -o drew no chart"
  expect_status 1 "--data beside a failing chart" "$cli" chart "$work/five.nlr" --kind histogram \
    --data "$work/none.csv" -o "$work/none.gif"
  [ ! -e "$work/none.csv" ] || fail "--data was written though the chart failed"
  [ "$(pdfinfo "$work/b5.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "--item gives more than one page"

  # Errors: usage, an item that does not exist, a kind of file, a missing folder.
  expect_status 2 "unknown kind" "$cli" chart "$project" --kind pie -o "$work/x.png"
  expect_status 2 "--item with a histogram" "$cli" chart "$project" --kind histogram --item 2 -o "$work/x.png"
  expect_status 1 "item 9 of 5" "$cli" chart "$project" --kind options --item 9 -o "$work/x.png"
  expect_status 1 "unknown extension" "$cli" chart "$project" --kind dd -o "$work/x.gif"
  expect_status 1 "missing folder" "$cli" chart "$project" --kind dd -o "$work/tidak-ada/x.png"
  grep -q "tidak-ada/x.png" "$work/err" || fail "the error does not name the file: $(cat "$work/err")"
  [ ! -e "$work/x.png" ] && [ ! -e "$work/x.gif" ] || fail "a failed chart left a file"
fi

if [ "$failures" -gt 0 ]; then
  echo "chart: $failures failures"
  exit 1
fi
echo "chart: all checks passed"
