#!/usr/bin/env bash
# nilara-cli export end to end: the workbook read back with openpyxl (every
# sheet against the CSV of its table and the numbers against nilara-cli
# json), the CSV's bytes, usage errors, and outputs that cannot be written.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
project="$data/stats/kunci-salah.nlr"
tables="skor unggul-asor-1 unggul-asor-2 reliabilitas daya-pembeda pengecoh korelasi kesukaran
        skor-dibobot reliabilitas-lengkap statistik-butir statistik-pilihan distribusi-skor"

# The Debian interpreter has openpyxl; another python3 first on PATH may not.
py=python3
"$py" -c "import openpyxl" 2> /dev/null || py=/usr/bin/python3

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 200 "$work/err"))"
}

# Usage errors: status 2 and the usage text.
expect_status 2 "export without a file" "$cli" export -o "$work/x.xlsx"
expect_status 2 "export without -o" "$cli" export "$project"
expect_status 2 "CSV without a table" "$cli" export "$project" -o "$work/x.csv"
expect_status 2 "unknown table" "$cli" export "$project" --table nilai -o "$work/x.xlsx"
expect_status 2 "unknown format" "$cli" export "$project" --format ods -o "$work/x.ods"
expect_status 2 "--summary with one table" "$cli" export "$project" --table skor --summary \
  -o "$work/x.xlsx"
grep -q "Usage: nilara-cli" "$work/err" || fail "usage text missing on stderr"
expect_status 0 "help" "$cli" --help
grep -q "export FILE.nlr -o OUT.xlsx" "$work/out" || fail "--help does not list export"
left=$(ls "$work" | grep -vx -e out -e err)
[ -z "$left" ] || fail "a usage error left a file: $left"

# The whole workbook, and each table as CSV under the decimal comma.
expect_status 0 "workbook" "$cli" export "$project" -o "$work/buku.xlsx" --decimal-separator ,
for t in $tables; do
  expect_status 0 "CSV of $t" "$cli" export "$project" --table "$t" --decimal-separator , \
    -o "$work/$t.csv"
done
LC_ALL=C.UTF-8 "$cli" json "$project" > "$work/all.json" || fail "json"

"$py" - "$work" $tables <<'PY' || fail "the workbook differs from the tables"
import csv, json, sys
from openpyxl import load_workbook

work, tables = sys.argv[1], sys.argv[2:]
book = load_workbook(f"{work}/buku.xlsx")
assert book.sheetnames == tables + ["laporan-ringkas", "jawaban"], book.sheetnames
errors = []

def shown(cell):
    """The cell as the window shows it under the decimal comma."""
    if cell.value is None:
        return ""
    if isinstance(cell.value, str):
        return cell.value
    assert isinstance(cell.value, (int, float)), (cell.coordinate, cell.value)
    decimals = len(cell.number_format.split(".")[1]) if "." in cell.number_format else 0
    return f"{cell.value:.{decimals}f}".replace(".", ",")

for name in tables:
    raw = open(f"{work}/{name}.csv", "rb").read()
    assert raw.startswith(b"\xef\xbb\xbf"), name
    rows = list(csv.reader(raw.decode("utf-8-sig").splitlines(), delimiter=";"))
    sheet = book[name]
    if sheet.freeze_panes != "A2":
        errors.append(f"{name}: frozen at {sheet.freeze_panes}")
    for c in sheet[1]:
        if c.value is not None and not c.font.b:
            errors.append(f"{name}: header {c.coordinate} not bold")
    for r, row in enumerate(rows, 1):
        for c, text in enumerate(row, 1):
            got = shown(sheet.cell(row=r, column=c))
            if got != text.strip():
                errors.append(f"{name} {r},{c}: {got!r} != {text.strip()!r}")
    numbers = sum(isinstance(c.value, (int, float)) for row in sheet.iter_rows() for c in row)
    if len(rows) > 1 and numbers == 0:
        errors.append(f"{name}: no numbers")

# The figures against nilara-cli json, rounded as the sheet shows them.
d = json.load(open(f"{work}/all.json"))
def column(sheet, header):
    heads = [c.value for c in book[sheet][1]]
    at = heads.index(header)
    return [row[at] for row in book[sheet].iter_rows(min_row=2)]
def same(cells, values, what):
    if len(cells) != len(values):
        errors.append(f"{what}: {len(cells)} cells, {len(values)} values")
    for cell, value in zip(cells, values):
        if shown(cell) != f"{value:.{len(shown(cell).partition(',')[2])}f}".replace(".", ","):
            errors.append(f"{what}: {shown(cell)} != {value}")
same(column("kesukaran", book["kesukaran"][1][2].value), [r["TktKesukaran"] for r in d["difficulty"]["rows"]], "difficulty")
same(column("korelasi", book["korelasi"][1][1].value), [r["Correlation"] for r in d["correlation"]["rows"]], "correlation")
print("\n".join(errors[:20]))
sys.exit(1 if errors else 0)
PY

# The answers sheet imports back into the same answers and key.
expect_status 0 "import of the answers sheet" "$cli" import "$work/buku.xlsx" --sheet jawaban \
  --options "$("$py" -c 'import json,sys; print(json.load(open(sys.argv[1]))["raw"]["JumPilihan"])' "$work/all.json")" \
  -o "$work/kembali.nlr"
LC_ALL=C.UTF-8 "$cli" json "$work/kembali.nlr" > "$work/kembali.json" || fail "json of the import"
"$py" - "$work/all.json" "$work/kembali.json" <<'PY' || fail "the answers do not come back"
import json, sys
a, b = (json.load(open(f)) for f in sys.argv[1:])
for key in ("JumSubyek", "JumButir", "JumPilihan", "Kunci"):
    assert a["raw"][key] == b["raw"][key], (key, a["raw"][key], b["raw"][key])
assert [r["SkorButir"] for r in a["scores"]["rows"]] == [r["SkorButir"] for r in b["scores"]["rows"]]
PY

# The summary report's sheet, in the whole workbook and in the one without
# the per-subject lists: the heading kept in the project, the test and the
# item lines with the figures and advice of report --summary-data.
sed 's|</Data_Skor>|</Data_Skor><Kop_Laporan><Sekolah>SMA Negeri 1</Sekolah><MataPelajaran>Biologi</MataPelajaran><Kelas>XI IPA 2</Kelas><TanggalUjian>4 Mei 2026</TanggalUjian><Guru>Bu Sari</Guru></Kop_Laporan>|' \
  "$project" > "$work/kop.nlr"
expect_status 0 "workbook with a heading" "$cli" export "$work/kop.nlr" -o "$work/kop.xlsx"
expect_status 0 "workbook without the lists" "$cli" export "$work/kop.nlr" --summary \
  -o "$work/kop-ringkas.xlsx"
expect_status 0 "summary data" "$cli" report "$work/kop.nlr" --summary-data "$work/kop.json"
"$py" - "$work" <<'PY' || fail "the summary sheet differs from the summary's data"
import json, sys
from openpyxl import load_workbook

work = sys.argv[1]
data = json.load(open(f"{work}/kop.json"))
short = load_workbook(f"{work}/kop-ringkas.xlsx")
assert short.sheetnames == ["daya-pembeda", "pengecoh", "korelasi", "kesukaran",
                            "reliabilitas-lengkap", "statistik-butir", "statistik-pilihan",
                            "distribusi-skor", "laporan-ringkas"], short.sheetnames
for book in (load_workbook(f"{work}/kop.xlsx"), short):
    rows = [[c.value for c in row] for row in book["laporan-ringkas"].iter_rows()]
    assert rows[0][0] == "LAPORAN RINGKAS ANALISIS BUTIR SOAL", rows[0]
    assert book["laporan-ringkas"]["A1"].font.b
    lines = {row[0]: row[1] for row in rows if row and row[0]}
    assert lines["Sekolah"] == "SMA Negeri 1" and lines["Guru"] == "Bu Sari", lines
    assert lines["Tanggal ujian"] == "4 Mei 2026", lines
    # libxlsxwriter keeps 16 significant digits.
    near = lambda a, b: abs(a - b) < 1e-12
    assert lines["Jumlah subyek (N)"] == data["test"]["N"], lines
    assert near(lines["Reliabilitas KR-20 (alfa)"], data["test"]["kr20"]), lines
    assert near(lines["Galat baku pengukuran (SEM)"], data["test"]["sem"]), lines
    head = next(i for i, row in enumerate(rows) if row[0] == "No Butir")
    caps = rows[head]
    assert caps[:7] == ["No Butir", "Kunci", "p", "D", "r butir-sisa", "Tanda", "Saran"], caps
    items = rows[head + 1:head + 1 + len(data["items"])]
    for row, item in zip(items, data["items"]):
        assert row[0] == item["item"] and row[1] == item["key"].upper(), (row, item)
        for at, key in ((2, "p"), (3, "d"), (4, "r_rest")):
            assert near(row[at], item[key]), (row, item, key)
        assert row[6] == item["advice_text"], (row, item)
    assert items[4][6] == "kunci mungkin salah \u2192 B", items[4]
PY

# A name longer than a cell holds (32,767 characters, a character beyond
# U+FFFF counting twice) is cut to fit, with a warning naming the first cut.
"$py" - "$project" "$work/panjang.nlr" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
text = text.replace("<Nama>Ani</Nama>", "<Nama>" + "\u00e9" * 40000 + "</Nama>", 1)
text = text.replace("<Nama>Budi</Nama>", "<Nama>" + "\U0001F600" * 20000 + "</Nama>", 1)
open(sys.argv[2], "w", encoding="utf-8").write(text)
PY
expect_status 0 "names longer than a cell" "$cli" export "$work/panjang.nlr" -o "$work/panjang.xlsx"
"$py" - "$work/panjang.xlsx" "$work/err" <<'PY' || fail "the long names are not cut as they should be"
import sys
from openpyxl import load_workbook
units = lambda text: len(text.encode("utf-16-le")) // 2
cut = []
for sheet in load_workbook(sys.argv[1]):
    for row in sheet.iter_rows():
        for cell in row:
            if isinstance(cell.value, str):
                assert units(cell.value) <= 32767, (sheet.title, cell.coordinate)
                if units(cell.value) >= 32766:
                    assert set(cell.value) <= {"\u00e9", "\U0001F600"}, cell.coordinate
                    cut.append((sheet.title, cell.row))
assert cut, "no name was kept"
first = cut[0]
want = (f"Peringatan: teks {len(cut)} sel melebihi 32767 karakter, batas satu sel buku kerja, "
        f'dan dipotong sampai batas itu (yang pertama: lembar "{first[0]}", baris {first[1]})\n')
got = open(sys.argv[2], encoding="utf-8").read()
assert got == want, (got, want)
PY

# Outputs that cannot be written: a clear error, status 1, no file left.
expect_status 1 "missing folder" "$cli" export "$project" -o "$work/tidak-ada/buku.xlsx"
grep -q "tidak-ada/buku.xlsx" "$work/err" || fail "the error does not name the file: $(cat "$work/err")"
[ ! -e "$work/tidak-ada" ] || fail "a folder was made"
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$work/ro" && chmod a-w "$work/ro"
  expect_status 1 "read-only folder" "$cli" export "$project" -o "$work/ro/buku.xlsx"
  expect_status 1 "read-only folder, CSV" "$cli" export "$project" --table skor -o "$work/ro/a.csv"
  [ -z "$(ls -A "$work/ro")" ] || fail "a partial file was left: $(ls -A "$work/ro")"
fi

if [ "$failures" -gt 0 ]; then
  echo "export: $failures failures"
  exit 1
fi
echo "export: all checks passed"
