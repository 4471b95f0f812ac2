#!/usr/bin/env bash
# nilara-cli end to end: exit statuses, what goes to which stream, and that a
# failed command writes nothing.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
examples=${3:?examples}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 200 "$work/err"))"
}

# Usage errors: status 2, usage text on stderr.
expect_status 2 "no arguments" "$cli"
expect_status 2 "unknown command" "$cli" frobnicate
expect_status 2 "json without file" "$cli" json
expect_status 2 "bad weights" "$cli" rescore "$examples/kelas-xa.nlr" --weights 1
grep -q "Usage: nilara-cli" "$work/err" || fail "usage text missing on stderr"
expect_status 0 "help" "$cli" --help
grep -q "rescore FILE.nlr" "$work/out" || fail "--help does not list rescore"

# rescore of a scored example gives back the same bytes: scoring from the
# same raw answers and the same save.
cp "$examples/kelas-xa.nlr" "$work/a.nlr"
expect_status 0 "rescore" "$cli" rescore "$work/a.nlr" -o "$work/b.nlr"
cmp -s "$examples/kelas-xa.nlr" "$work/b.nlr" || fail "rescore changed a file that was already scored"
[ -s "$work/out" ] && fail "rescore printed on stdout"

# Weights reach the file.
expect_status 0 "rescore with weights" "$cli" rescore "$work/a.nlr" --weights 4,-1
grep -q "<BobotBetul>4</BobotBetul><BobotSalah>-1</BobotSalah>" "$work/a.nlr" || fail "weights not saved"

# json is one valid document; NaN-free example has all sections.
expect_status 0 "json" "$cli" json "$examples/kelas-xa.nlr"
python3 -c '
import json,sys
d=json.load(open(sys.argv[1]))
assert len(d["scores"]["rows"])==40, "40 score rows"
assert d["groups"]["n"]==11, "n=11 for 40 subjects"
assert len(d["difficulty"]["rows"])==30
assert len(d["distractors"]["rows"][0]["JmlPemilih"])==5
' "$work/out" || fail "json document incomplete"

# Errors: message on stderr, status 1, nothing on stdout, no output file.
printf 'not xml' > "$work/bad.nlr"
expect_status 1 "json on a broken file" "$cli" json "$work/bad.nlr"
[ -s "$work/out" ] && fail "json printed something for a broken file"
grep -q "Line: 1" "$work/err" || fail "parse error without its line number"
expect_status 1 "rescore on a broken file" "$cli" rescore "$work/bad.nlr" -o "$work/never.nlr"
[ -e "$work/never.nlr" ] && fail "rescore wrote an output file after failing"
expect_status 1 "missing file" "$cli" json "$work/missing.nlr"

# Scoring without a key: the key message with its full stop.
sed 's#<Kunci>[a-zA-Z]*</Kunci>#<Kunci/>#; s#<IsNeedRecalc>0</IsNeedRecalc>#<IsNeedRecalc>-1</IsNeedRecalc>#' \
  "$examples/kelas-xa.nlr" > "$work/nokey.nlr"
expect_status 1 "json without key" "$cli" json "$work/nokey.nlr"
grep -q 'isi baris pertama\.$' "$work/err" || fail "key message without its full stop: $(cat "$work/err")"

# report: the whole "Olah Semua Otomatis" preview of every fixture against
# its hand-made text. Run from the fixtures' folder: "Nama berkas:" shows
# the path as given.
reports="$data/reports"
in_reports() { (cd "$reports" && "$@"); }
for project in "$reports"/*.nlr; do
  name=$(basename "$project" .nlr)
  expect_status 0 "report $name" in_reports "$cli" report "$name.nlr" --decimal-separator .
  diff -u "$reports/$name.report.txt" "$work/out" > "$work/diff" ||
    fail "report $name differs from $name.report.txt:
$(head -40 "$work/diff")"
done

# --view prints one window's report: the score view's own, and for the others
# the same text as their part of the collected preview.
expect_status 0 "report --view skor" in_reports "$cli" report enam-subyek.nlr --view skor \
  --decimal-separator .
cmp -s "$reports/enam-subyek.view-skor.txt" "$work/out" || fail "--view skor differs"
titles=("SKOR DATA DIBOBOT" "RELIABILITAS TES" "Kel Unggul & Asor" "DAYA PEMBEDA"
        "TINGKAT KESUKARAN" "KORELASI SKOR BUTIR DG SKOR TOTAL" "KUALITAS PENGECOH")
views=(skor-dibobot reliabilitas unggul-asor daya-pembeda kesukaran korelasi pengecoh)
for i in "${!views[@]}"; do
  view=${views[$i]}
  awk -v start="${titles[$i]}" -v stop="${titles[$((i + 1))]:-}" \
    '$0 == start { on = 1 } stop != "" && $0 == stop { on = 0 } on' \
    "$reports/enam-subyek.report.txt" > "$work/section"
  expect_status 0 "report --view $view" in_reports "$cli" report enam-subyek.nlr --view "$view" \
    --decimal-separator .
  [ -s "$work/section" ] && cmp -s "$work/section" "$work/out" ||
    fail "--view $view is not its section of the collected report"
done
expect_status 0 "report --decimal-separator ," in_reports "$cli" report enam-subyek.nlr \
  --view kesukaran --decimal-separator ,
grep -q "  33,33 " "$work/out" || fail "--decimal-separator , not used"

# --output appends the preview with CR LF line ends and prints nothing.
printf 'vorher\r\n' > "$work/laporan.txt"
expect_status 0 "report --output" in_reports "$cli" report enam-subyek.nlr \
  --decimal-separator . --output "$work/laporan.txt"
[ -s "$work/out" ] && fail "report --output printed on stdout"
{ printf 'vorher\r\n'; sed 's/$/\r/' "$reports/enam-subyek.report.txt"; } > "$work/expected.txt"
cmp -s "$work/expected.txt" "$work/laporan.txt" || fail "report --output did not append with CR LF"
expect_status 0 "report --output to a new file" in_reports "$cli" report enam-subyek.nlr \
  --decimal-separator . --output "$work/neu.txt"
sed 's/$/\r/' "$reports/enam-subyek.report.txt" | cmp -s - "$work/neu.txt" ||
  fail "report --output did not create the file"
expect_status 1 "report --output into a missing folder" in_reports "$cli" report enam-subyek.nlr \
  --output "$work/tidak-ada/x.txt"

expect_status 2 "report with an unknown view" "$cli" report "$reports/enam-subyek.nlr" --view nilai
expect_status 2 "report without a file" "$cli" report

# One subject: the command stops at the discrimination step, and nothing of
# the preview reaches stdout.
cat > "$work/satu.nlr" <<'EOF'
<?xml version="1.0"?>
<NILARA file_version="4.0.1">
  <Data_Mentah>
    <Kunci>ab</Kunci><JumSubyek>1</JumSubyek><JumButir>2</JumButir><JumPilihan>2</JumPilihan>
    <IsNeedRecalc>-1</IsNeedRecalc>
    <Jawaban><JumItem>1</JumItem><Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek></Jawaban>
  </Data_Mentah>
  <Data_Skor>
    <Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir>
    <BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor>
  </Data_Skor>
</NILARA>
EOF
expect_status 1 "report of one subject" "$cli" report "$work/satu.nlr"
[ -s "$work/out" ] && fail "report of one subject printed on stdout"
expected_err="Maaf, daya pembeda tidak bisa dihitung karena jumlah subyek kelompok = 0."
[ "$(cat "$work/err")" = "$expected_err" ] ||
  fail "one subject: unexpected stderr: $(cat "$work/err")"

# Out of memory: a clear message and exit 1, with nothing on stdout. The
# address-space cap does not work under the sanitizers, which reserve far
# more address space than they use.
if [ -z "${NILARA_SANITIZED:-}" ]; then
  python3 - "$work/besar.nlr" <<'PY'
import sys
rows = 600000
with open(sys.argv[1], "w") as f:
    f.write('<?xml version="1.0"?><NILARA file_version="4.0.1"><Data_Mentah><Kunci>' + "a" * 100 +
            '</Kunci><JumSubyek>%d</JumSubyek><JumButir>100</JumButir><JumPilihan>5</JumPilihan>'
            '<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>%d</JumItem>' % (rows, rows))
    row = "<Subyek><Nama>Peserta</Nama><Jwb>" + "b" * 100 + "</Jwb></Subyek>"
    for _ in range(rows // 1000):
        f.write(row * 1000)
    f.write("</Jawaban></Data_Mentah></NILARA>")
PY
  (ulimit -v 120000; "$cli" json "$work/besar.nlr" > "$work/out" 2> "$work/err")
  status=$?
  [ "$status" -eq 1 ] || fail "out of memory: exit $status, expected 1 ($(head -c 200 "$work/err"))"
  [ "$(cat "$work/err")" = "Out of memory." ] || fail "out of memory: message: $(head -c 200 "$work/err")"
  [ -s "$work/out" ] && fail "out of memory: printed on stdout"
fi

if [ "$failures" -eq 0 ]; then echo "cli end to end: all checks passed"; exit 0; fi
echo "cli end to end: $failures failed"; exit 1
