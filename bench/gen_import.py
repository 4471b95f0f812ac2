#!/usr/bin/env python3
"""Writes the inputs of the import benchmark: gen_import.py csv|xlsx ROWS ITEMS OUT

A teacher's sheet: a header (No, Nama, 1..ITEMS), a KUNCI row, then ROWS
subjects with random answers A-E (about 1 % empty). The XLSX is written with
the standard library's zipfile: shared strings for the names, inline strings
for the answers, as spreadsheet programs do for short texts.
"""
import random
import sys
import zipfile

kind, rows, items, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
rng = random.Random(7)
letters = "ABCDE"


def answers():
    return [rng.choice(letters) if rng.random() > 0.01 else "" for _ in range(items)]


def column(c):
    name = ""
    c += 1
    while c:
        c, r = divmod(c - 1, 26)
        name = chr(65 + r) + name
    return name


if kind == "csv":
    with open(out, "w", newline="") as f:
        f.write("No,Nama," + ",".join(str(i + 1) for i in range(items)) + "\r\n")
        f.write(",KUNCI," + ",".join(rng.choice(letters) for _ in range(items)) + "\r\n")
        for r in range(rows):
            f.write(f"{r + 1},Siswa {r + 1}," + ",".join(answers()) + "\r\n")
    sys.exit(0)

cols = [column(c) for c in range(items + 2)]
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr("_rels/.rels", f'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr("xl/workbook.xml", f'<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="{rel}"><sheets><sheet name="Nilai" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr("xl/_rels/workbook.xml.rels", f'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
    z.writestr("xl/sharedStrings.xml", '<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Nama</t></si><si><t>KUNCI</t></si>'
               + "".join(f"<si><t>Siswa {r + 1}</t></si>" for r in range(rows)) + "</sst>")
    with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as f:
        def row(n, cells):
            f.write((f'<row r="{n}">' + "".join(cells) + "</row>").encode())
        f.write(b'<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>')
        row(1, [f'<c r="A1"><v>0</v></c>', '<c r="B1" t="s"><v>0</v></c>']
            + [f'<c r="{cols[c + 2]}1"><v>{c + 1}</v></c>' for c in range(items)])
        row(2, ['<c r="B2" t="s"><v>1</v></c>']
            + [f'<c r="{cols[c + 2]}2" t="inlineStr"><is><t>{rng.choice(letters)}</t></is></c>' for c in range(items)])
        for r in range(rows):
            n = r + 3
            row(n, [f'<c r="A{n}"><v>{r + 1}</v></c>', f'<c r="B{n}" t="s"><v>{r + 2}</v></c>']
                + [f'<c r="{cols[c + 2]}{n}" t="inlineStr"><is><t>{a}</t></is></c>'
                   for c, a in enumerate(answers()) if a])
        f.write(b"</sheetData></worksheet>")
