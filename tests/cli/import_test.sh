#!/usr/bin/env bash
# nilara-cli import end to end: every preset's fixture gives its expected
# project, workbooks (zipped here) give the same as their CSV, the summary
# goes to standard error, and a failed import exits 1 and writes nothing.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data/import}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 300 "$work/err"))"
}

# Each fixture against the project saved from it, byte for byte.
check() {  # name, input, options...
  local name=$1 input=$2; shift 2
  rm -f "$work/$name.nlr"
  expect_status 0 "import $name" "$cli" import "$data/$input" -o "$work/$name.nlr" "$@"
  cmp -s "$data/expected/$name.nlr" "$work/$name.nlr" || fail "import $name differs from expected/$name.nlr"
  [ -s "$work/out" ] && fail "import $name printed on stdout"
  grep -q "^Impor selesai: " "$work/err" || fail "import $name: no summary on stderr"
}
check sheet-kunci-atas sheet-kunci-atas.csv
check sheet-kunci-bawah sheet-kunci-bawah.csv --preset auto
check sheet-angka sheet-angka.tsv
check zipgrade zipgrade.csv --preset zipgrade
check forms forms.csv --preset forms --mapping "$work/forms.mapping.csv"
cmp -s "$data/expected/forms.mapping.csv" "$work/forms.mapping.csv" || fail "forms mapping differs"
grep -q "^Butir 2: a = Hijau; b = Merah$" "$work/err" || fail "forms summary lacks the letter table"
check moodle moodle.csv --preset moodle
check fixed fixed.txt --preset fixed --fixed name=1-10,answers=11-15

# The automatic preset tells a Forms export (Indonesian column names) and a
# Moodle report by their column names, says so, keeps the option texts in the
# project, and scores every student as the export's own score column does.
auto_export() {  # input, product, texts tag, scores...
  local input=$1 product=$2 texts=$3; shift 3
  rm -f "$work/auto.nlr"
  expect_status 0 "import $input automatically" "$cli" import "$data/$input" -o "$work/auto.nlr"
  grep -qx "Dikenali sebagai ekspor $product dari judul kolomnya." "$work/err" ||
    fail "$input: the summary does not name $product: $(cat "$work/err")"
  grep -qF "$texts" "$work/auto.nlr" || fail "$input: the project lacks its option texts"
  expect_status 0 "json of $input" "$cli" json "$work/auto.nlr"
  local scores
  scores=$(grep -o '"SkorAkhir":[0-9]*' "$work/out" | cut -d: -f2 | tr '\n' ' ')
  [ "$scores" = "$* " ] || fail "$input: scores $scores, expected $*"
}
auto_export formulir-id.csv "Google Forms" \
  "<Pilihan><Butir>1</Butir><Huruf>c</Huruf><Teks>Bogor</Teks></Pilihan>" 2 1 0
# The exports carry the texts as a column of their own beside the letters'.
expect_status 0 "export of the option texts" "$cli" export "$work/auto.nlr" --table pengecoh --format csv -o "$work/pengecoh.csv"
grep -q "No Butir,a,b,c,\*,Teks Pilihan.$" "$work/pengecoh.csv" || fail "the distractor CSV lacks the texts' column: $(cat "$work/pengecoh.csv")"
grep -q "^1,1\*\*,1++,1++,0,a = Bandung; b = Bekasi; c = Bogor.$" "$work/pengecoh.csv" || fail "the distractor CSV lacks item 1's texts"
expect_status 0 "export of the option statistics" "$cli" export "$work/auto.nlr" --table statistik-pilihan --format csv -o "$work/pilihan.csv"
grep -q "^1,C,1,.*,Bogor.$" "$work/pilihan.csv" || fail "the option statistics CSV lacks option C's text"
expect_status 0 "workbook with the option texts" "$cli" export "$work/auto.nlr" -o "$work/all.xlsx"
python3 - "$work/all.xlsx" <<'PY' || fail "the workbook lacks the option texts"
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
text = "".join(z.read(n).decode("utf-8") for n in z.namelist() if n.endswith(".xml"))
sys.exit(0 if "Teks Pilihan" in text and "a = Bandung; b = Bekasi; c = Bogor" in text else 1)
PY
# The option plot names each letter with its text (drawn by nilara-chart,
# which a build without the desktop program has not).
if [ -x "$(dirname "$cli")/nilara-chart" ]; then
  expect_status 0 "option plot with texts" "$cli" chart "$work/auto.nlr" --kind options --item 1 \
    -o "$work/options.svg"
  grep -q ">B = Bekasi<" "$work/options.svg" || fail "the option plot's legend lacks the texts"
fi
auto_export moodle.csv Moodle \
  "<Pilihan><Butir>2</Butir><Huruf>b</Huruf><Teks>Kuning</Teks></Pilihan>" 2 1 0
# Recognised or named, a Forms export gives the same project; only the
# automatic preset says it recognised one.
check forms forms.csv
grep -q "^Dikenali sebagai ekspor Google Forms" "$work/err" || fail "forms.csv was not recognised"
check forms forms.csv --preset forms
grep -q "^Dikenali sebagai" "$work/err" && fail "an explicit preset claims to have recognised"

# The summary names the multiple mark's cell.
check sheet-kunci-atas sheet-kunci-atas.csv
grep -q '^  baris 6, kolom E: "AB" (jawaban ganda, dianggap kosong)$' "$work/err" ||
  fail "summary without the problem cell: $(cat "$work/err")"

# An imported project is scored like any other.
expect_status 0 "json of an import" "$cli" json "$work/sheet-kunci-atas.nlr"
grep -q '"Kunci":"acbdea"' "$work/out" || fail "json of the import lacks its key"

# The same sheet as XLSX (shared and inline strings, an absolute part name)
# and as ODS (repeated empty rows and columns) gives the same project.
python3 - "$work" <<'PY'
import sys, zipfile
work = sys.argv[1]
rows = [["No", "Nama Siswa", "1", "2", "3", "4", "5", "6"],
        ["", "KUNCI", "A", "C", "B", "D", "E", "A"],
        ["1", "Adi Nugroho", "A", "C", "B", "D", "E", "A"],
        ["2", "Ayu Lestari", "B", "C", "", "D", "A", "A"],
        ["3", "Pratama, Bagus", "A", "B", "B", "-", "E", "C"],
        ["4", "Bunga Citra", "A", "C", "AB", "D", "E", "."]]
strings = sorted({c for r in rows for c in r[:2] if c and not c.isdigit()})
def cell(r, c, v):
    ref = "ABCDEFGH"[c] + str(r + 1)
    if v == "": return ""
    if v.isdigit(): return f'<c r="{ref}"><v>{v}</v></c>'
    if v in strings: return f'<c r="{ref}" t="s"><v>{strings.index(v)}</v></c>'
    return f'<c r="{ref}" t="inlineStr"><is><t>{v}</t></is></c>'
sheet = ('<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         + "".join(f'<row r="{r + 1}">' + "".join(cell(r, c, v) for c, v in enumerate(row)) + "</row>"
                   for r, row in enumerate(rows))
         + '<row r="1048576"/></sheetData></worksheet>')
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
with zipfile.ZipFile(f"{work}/sheet.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr("_rels/.rels", f'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr("xl/workbook.xml", f'<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="{rel}"><sheets><sheet name="Nilai" sheetId="1" r:id="rId7"/></sheets></workbook>')
    z.writestr("xl/_rels/workbook.xml.rels", f'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId7" Type="{rel}/worksheet" Target="/xl/worksheets/nilai.xml"/><Relationship Id="rId8" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
    z.writestr("xl/sharedStrings.xml", '<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">' + "".join(f"<si><t>{s}</t></si>" for s in strings) + "</sst>")
    z.writestr("xl/worksheets/nilai.xml", sheet)
def ods_cell(v):
    return "<table:table-cell/>" if v == "" else f"<table:table-cell><text:p>{v}</text:p></table:table-cell>"
table = ('<table:table table:name="Nilai">'
         + "".join("<table:table-row>" + "".join(ods_cell(v) for v in row)
                   + '<table:table-cell table:number-columns-repeated="16376"/></table:table-row>' for row in rows)
         + '<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="16384"/></table:table-row></table:table>')
with zipfile.ZipFile(f"{work}/sheet.ods", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet", zipfile.ZIP_STORED)
    z.writestr("content.xml", '<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>' + table + "</office:spreadsheet></office:body></office:document-content>")
PY
for kind in xlsx ods; do
  expect_status 0 "import $kind" "$cli" import "$work/sheet.$kind" -o "$work/$kind.nlr"
  cmp -s "$data/expected/sheet-kunci-atas.nlr" "$work/$kind.nlr" || fail "$kind differs from its CSV's project"
done
# A workbook under a text file's name is still read as a workbook.
cp "$work/sheet.xlsx" "$work/sheet-really.csv"
expect_status 0 "xlsx named .csv" "$cli" import "$work/sheet-really.csv" -o "$work/really.nlr"
cmp -s "$data/expected/sheet-kunci-atas.nlr" "$work/really.nlr" || fail "content did not decide the kind"

# The key given by the user.
printf 'Nama,1,2,3\nAdi,A,B,B\nBudi,C,B,A\n' > "$work/nokey.csv"
expect_status 0 "--key" "$cli" import "$work/nokey.csv" -o "$work/key.nlr" --key ABC
grep -q '<Kunci>abc</Kunci>' "$work/key.nlr" || fail "--key not in the project"
expect_status 0 "--key-row" "$cli" import "$work/nokey.csv" -o "$work/keyrow.nlr" --key-row 3
grep -q '<Kunci>cba</Kunci><JumSubyek>1</JumSubyek>' "$work/keyrow.nlr" || fail "--key-row not taken"
printf 'KUNCI;C;C;C\n' > "$work/kunci.csv"
expect_status 0 "--key-file" "$cli" import "$work/nokey.csv" -o "$work/keyfile.nlr" --key-file "$work/kunci.csv"
grep -q '<Kunci>ccc</Kunci>' "$work/keyfile.nlr" || fail "--key-file not taken"

# Failures: exit 1, the message on stderr, no file written.
failed() {  # description, expected text, arguments...
  local what=$1 text=$2; shift 2
  rm -f "$work/never.nlr"
  expect_status 1 "$what" "$cli" import "$@" -o "$work/never.nlr"
  [ -e "$work/never.nlr" ] && fail "$what wrote a project"
  [ -s "$work/out" ] && fail "$what printed on stdout"
  grep -qF -- "$text" "$work/err" || fail "$what: message lacks '$text': $(cat "$work/err")"
}
failed "no key" "Kunci jawaban tidak ditemukan. Beri kunci dengan --key, --key-row atau --key-file." \
  "$work/nokey.csv"
printf 'Nama,1,2\nKUNCI,A,B\nAdi,?,B\nAyu,A,B\n' > "$work/invalid.csv"
failed "invalid cell" 'Jawaban tidak sah "?" di baris 3, kolom B.' "$work/invalid.csv"
expect_status 0 "--invalid blank" "$cli" import "$work/invalid.csv" -o "$work/blank.nlr" --invalid blank
grep -q '<Jwb>\*b</Jwb>' "$work/blank.nlr" || fail "--invalid blank did not blank the cell"
printf 'Nama,1\nKUNCI,"A\nAdi,B\n' > "$work/quote.csv"
failed "unclosed quote" "tanda kutip tidak ditutup (baris 2)." "$work/quote.csv"
printf 'PK\003\004 broken' > "$work/broken.xlsx"
failed "corrupt xlsx" "arsip ZIP di dalamnya tidak dapat dibaca" "$work/broken.xlsx"
printf '\320\317\021\340\241\261\032\341 ole' > "$work/secret.xlsx"
failed "encrypted xlsx" "dilindungi kata sandi" "$work/secret.xlsx"
failed "missing file" "tidak dapat dibuka" "$work/missing.csv"
failed "no such sheet" 'Lembar "Dua" tidak ada. Lembar yang ada: Nilai' "$work/sheet.xlsx" --sheet Dua

# Wrong usage: exit 2 with the usage text.
expect_status 2 "no output" "$cli" import "$work/nokey.csv"
expect_status 2 "bad preset" "$cli" import "$work/nokey.csv" -o "$work/x.nlr" --preset excel
expect_status 2 "two keys" "$cli" import "$work/nokey.csv" -o "$work/x.nlr" --key A --key-row 2
expect_status 2 "bad items" "$cli" import "$work/nokey.csv" -o "$work/x.nlr" --items C
expect_status 2 "fixed without ranges" "$cli" import "$data/fixed.txt" -o "$work/x.nlr" --preset fixed
grep -q "Usage: nilara-cli" "$work/err" || fail "usage text missing"
# Fixed-width ranges that cannot be read: refused before the file is read.
expect_status 2 "fixed answers beyond the items" "$cli" import "$data/fixed.txt" -o "$work/x.nlr" \
  --preset fixed --fixed name=1-10,answers=11-2000000000
grep -qF "nilara-cli: Rentang jawaban 11-2000000000 memuat 1999999990 butir soal, batasnya 1000" \
  "$work/err" || fail "answer range beyond the items: $(head -1 "$work/err")"
expect_status 2 "fixed ranges overlap" "$cli" import "$data/fixed.txt" -o "$work/x.nlr" \
  --preset fixed --fixed name=1-10,answers=10-14
grep -qF "nilara-cli: Rentang nama 1-10 dan rentang jawaban 10-14 bertumpang tindih" "$work/err" ||
  fail "overlapping ranges: $(head -1 "$work/err")"
[ -e "$work/x.nlr" ] && fail "refused ranges wrote a project"
expect_status 0 "help" "$cli" --help
grep -q "import INPUT -o OUT.nlr" "$work/out" || fail "--help does not list import"

if [ "$failures" -gt 0 ]; then
  echo "import: $failures failures"
  exit 1
fi
echo "import: all cases passed"
