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

if [ ! -x "$(dirname "$cli")/nilara-chart" ]; then
  expect_status 1 "chart without the helper" "$cli" chart "$project" --kind dd -o "$work/a.png"
  grep -q "nilara-chart" "$work/err" || fail "the error does not name the helper: $(cat "$work/err")"
  [ ! -e "$work/a.png" ] || fail "a file was written"
  expect_status 1 "report --pdf without the helper" "$cli" report "$project" --pdf "$work/r.pdf"
  grep -q "nilara-chart" "$work/err" || fail "report --pdf: the error does not name the helper"
  [ ! -e "$work/r.pdf" ] || fail "report --pdf wrote a file"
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
