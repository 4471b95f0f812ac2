#!/usr/bin/env bash
# The summary report (nilara-cli report --summary-pdf, --summary-data) read
# back with pdftotext: the heading kept in the project, the test, the advice
# words and an item line; two pages for 50 items, further pages beyond; and
# the PDF report without the per-subject lists (report --pdf --summary).
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
project="$data/stats/kunci-salah.nlr"
py=/usr/bin/python3

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 200 "$work/err"))"
}
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

# The heading as the program saves it, after the scores.
sed 's|</Data_Skor>|</Data_Skor><Kop_Laporan><Sekolah>SMA Negeri 1 Bandung</Sekolah><MataPelajaran>Biologi</MataPelajaran><Kelas>XI IPA 2</Kelas><TanggalUjian>4 Mei 2026</TanggalUjian><Guru>Bu Sari</Guru></Kop_Laporan>|' \
  "$project" > "$work/kop.nlr"
cp "$work/kop.nlr" "$work/kop-before.nlr"

# Usage.
expect_status 2 "--summary without --pdf" "$cli" report "$project" --summary
grep -q -- "--summary leaves the lists out" "$work/err" || fail "--summary alone: $(cat "$work/err")"
expect_status 2 "--summary-data of another kind" "$cli" report "$project" --summary-data "$work/d.txt"
expect_status 2 "--summary-pdf with --view" "$cli" report "$project" --summary-pdf "$work/s.pdf" \
  --view skor
expect_status 2 "--summary-pdf with --pdf" "$cli" report "$project" --summary-pdf "$work/s.pdf" \
  --pdf "$work/r.pdf"
[ -z "$(ls "$work" | grep -v -e out -e err -e '^kop')" ] || fail "a usage error left a file"

# The data need no helper: the heading, the test, the advice of every item.
expect_status 0 "--summary-data" "$cli" report "$work/kop.nlr" --summary-data "$work/s.json"
"$py" - "$work/s.json" <<'PY' || fail "the summary's data"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["heading"] == {"sekolah": "SMA Negeri 1 Bandung", "mata_pelajaran": "Biologi",
                        "kelas": "XI IPA 2", "tanggal_ujian": "4 Mei 2026", "guru": "Bu Sari"}, d
assert list(d["test"]) == ["N", "k", "mean", "sd", "kr20", "kr20_ci95", "sem"], d["test"]
assert d["test"]["N"] == 12 and d["test"]["k"] == 5
assert [i["advice"] for i in d["items"]] == ["accept"] * 4 + ["check_key"], d["items"]
assert d["items"][4]["advice_text"] == "kunci mungkin salah \u2192 B"
assert d["items"][4]["suggested_key"] == "b"
PY
cmp -s "$work/kop.nlr" "$work/kop-before.nlr" || fail "the report changed the project"

if [ ! -x "$(dirname "$cli")/nilara-chart" ]; then
  expect_status 1 "--summary-pdf without the helper" "$cli" report "$project" \
    --summary-pdf "$work/s.pdf" --summary-data "$work/s2.csv"
  grep -q "nilara-chart" "$work/err" || fail "the error does not name the helper"
  [ ! -e "$work/s.pdf" ] && [ ! -e "$work/s2.csv" ] || fail "a failed summary left a file"
else
  expect_status 0 "--summary-pdf" "$cli" report "$work/kop.nlr" --summary-pdf "$work/s.pdf" \
    --decimal-separator ,
  [ "$(pages "$work/s.pdf")" = 2 ] || fail "the summary of 5 items has $(pages "$work/s.pdf") pages"
  pdftotext -layout "$work/s.pdf" "$work/s.txt"
  "$py" - "$work/s.txt" <<'PY' || fail "the summary PDF's text"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
lines = [" ".join(line.split()) for line in text.splitlines()]
def has(pattern):
    assert any(re.search(pattern, line) for line in lines), pattern
for caption, value in (("Sekolah", "SMA Negeri 1 Bandung"), ("Mata pelajaran", "Biologi"),
                       ("Kelas", "XI IPA 2"), ("Tanggal ujian", "4 Mei 2026"), ("Guru", "Bu Sari")):
    has("^" + caption + " " + value + "$")
has(r"^Jumlah subyek \(N\) 12$")
has(r"^Reliabilitas KR-20 \(alfa\) 0,515$")
has(r"^Selang kepercayaan 95% KR-20 \(Feldt\) -0,116 s\.d\. 0,841$")
has(r"^Galat baku pengukuran \(SEM\) 1,043$")
has("^No Butir Kunci p D r butir-sisa Tanda Saran$")
has(r"^1 A 0,58 1,00 0,40 diterima$")
has(r"^5 A 0,33 0,00 -0,13 Kunci mungkin salah, Korelasi negatif, Daya kunci mungkin salah \u2192 B$")
has(r"^D di bawah 0,20: dibuang$|4\. D di bawah 0,20: dibuang")
for word in ("direvisi", "diterima", "Ebel & Frisbie (1991)", "Halaman 2 dari 2"):
    assert word in text, word
PY
  pdftotext -f 1 -l 1 "$work/s.pdf" - | grep -q "Distribusi Skor Total" ||
    fail "the histogram is not on the first page"

  # Classes of 50 and of 120 items (40 subjects, answers from a fixed seed):
  # the item lines fill the second page, then go on with their captions.
  for items in 50 120; do
    "$py" - "$work/k$items.nlr" "$items" <<'PY'
import random, sys
path, items = sys.argv[1], int(sys.argv[2])
rng = random.Random(items)
key = "".join(rng.choice("abcd") for _ in range(items))
rows = []
for s in range(40):
    skill = s / 40
    answers = "".join(k if rng.random() < 0.3 + 0.6 * skill else rng.choice("abcd*") for k in key)
    rows.append(f"<Subyek><Nama>Siswa {s + 1}</Nama><Jwb>{answers}</Jwb></Subyek>")
open(path, "w").write(
    '<?xml version="1.0"?><NILARA file_version="4.0.1"><Data_Mentah>'
    f"<Kunci>{key}</Kunci><JumSubyek>40</JumSubyek><JumButir>{items}</JumButir>"
    f"<JumPilihan>4</JumPilihan><IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>40</JumItem>"
    + "".join(rows) + "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
    "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1</BobotBetul>"
    "<BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor></NILARA>")
PY
    expect_status 0 "summary of $items items" "$cli" report "$work/k$items.nlr" \
      --summary-pdf "$work/k$items.pdf"
  done
  [ "$(pages "$work/k50.pdf")" = 2 ] || fail "50 items take $(pages "$work/k50.pdf") pages, not 2"
  [ "$(pages "$work/k120.pdf")" -ge 3 ] || fail "120 items fit on $(pages "$work/k120.pdf") pages"
  pdftotext -f 3 -l 3 -layout "$work/k120.pdf" - > "$work/k120-3.txt"
  grep -q "BUTIR SOAL (lanjutan)" "$work/k120-3.txt" && grep -q "No Butir" "$work/k120-3.txt" ||
    fail "the third page of 120 items does not go on with its captions"
  for n in 1 50 120; do
    grep -qE "^ *$n +[A-D*] " <(pdftotext -layout "$work/k120.pdf" -) || fail "item $n of 120 is missing"
  done

  # A PDF that cannot be saved leaves no data either.
  expect_status 1 "--summary-pdf into a missing folder" "$cli" report "$work/kop.nlr" \
    --summary-pdf "$work/tidak-ada/s.pdf" --summary-data "$work/s3.csv"
  [ ! -e "$work/s3.csv" ] && [ ! -e "$work/tidak-ada" ] || fail "a failed summary left a file"

  # The PDF report without the per-subject lists: no subject named, each
  # list's heading with the note in its place, fewer pages than the whole.
  expect_status 0 "report --pdf" "$cli" report "$project" --pdf "$work/full.pdf"
  expect_status 0 "report --pdf --summary" "$cli" report "$project" --pdf "$work/short.pdf" --summary
  pdftotext -layout "$work/full.pdf" "$work/full.txt"
  pdftotext -layout "$work/short.pdf" "$work/short.txt"
  grep -qw "Kartika" "$work/full.txt" || fail "the whole report names no subject"
  ! grep -qwE "Ani|Budi|Kartika|Lukman" "$work/short.txt" || fail "the report without the lists names a subject"
  [ "$(grep -c "Daftar per subyek hanya ada di laporan lengkap" "$work/short.txt")" = 4 ] ||
    fail "the report without the lists lacks the four notes"
  for heading in "SKOR DATA DIBOBOT" "RELIABILITAS TES" "Kelompok Asor" "DAYA PEMBEDA" "KUALITAS PENGECOH"; do
    grep -q "$heading" "$work/short.txt" || fail "the report without the lists lacks $heading"
  done
  [ "$(pages "$work/short.pdf")" -lt "$(pages "$work/full.pdf")" ] ||
    fail "the report without the lists has no fewer pages"
fi

if [ "$failures" -gt 0 ]; then
  echo "summary: $failures failures"
  exit 1
fi
echo "summary: all checks passed"
