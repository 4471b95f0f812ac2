#!/usr/bin/env bash
# The progress line of nilara-cli: on a terminal (a pty here) it shows each
# stage of opening a big project and of "Olah Semua Otomatis", written over
# itself and taken off at the end (and of an import: reading, then coding);
# never in a file, never with --quiet, never
# before NILARA_PROGRESS_AFTER seconds went by. The output is the same with
# or without it.
set -u
cli=$(realpath "${1:?nilara-cli}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$work" || exit 1

# A never-scored project of 200,000 subjects (some 13 MB: several of the
# reader's blocks), and the same cut short.
python3 - <<'PY'
rows = 200000
head = ('<?xml version="1.0"?><NILARA file_version="4.0.1"><Data_Mentah><Kunci>abcdeabcde</Kunci>'
        f'<JumSubyek>{rows}</JumSubyek><JumButir>10</JumButir><JumPilihan>5</JumPilihan>'
        f'<IsNeedRecalc>1</IsNeedRecalc><Jawaban><JumItem>{rows}</JumItem>')
body = ''.join(f'<Subyek><Nama>Peserta {i}</Nama><Jwb>{"abcdeabcde"[i % 7:] + "edcba"[:i % 7]}</Jwb></Subyek>'
               for i in range(rows))
tail = ('</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>'
        '<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>10</JumButir><BobotBetul>1</BobotBetul>'
        '<BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor></NILARA>')
text = head + body + tail
open('big.nlr', 'w').write(text)
open('cut.nlr', 'w').write(text[:len(text) - 100])
PY

# Runs nilara-cli with standard error on a new pty and standard output into
# `out`; what the terminal got goes into `err`.
on_pty() {
  python3 - "$cli" "$@" <<'PY'
import os, pty, subprocess, sys
master, slave = pty.openpty()
with open('out', 'wb') as out:
    child = subprocess.Popen(sys.argv[1:], stdout=out, stderr=slave)
os.close(slave)
got = b''
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:  # the child is gone and the pty closed
        break
    if not chunk:
        break
    got += chunk
open('err', 'wb').write(got)
sys.exit(child.wait())
PY
}

# The JSON with standard error in a file, to compare with.
NILARA_PROGRESS_AFTER=0 "$cli" json big.nlr > expected 2> err || fail "json big.nlr failed"
[ -s err ] && fail "a progress line in a file: $(head -c 80 err | od -c | head -2)"

NILARA_PROGRESS_AFTER=0 on_pty json big.nlr || fail "json on a terminal failed"
cmp -s out expected || fail "the output differs with the progress line"
for stage in "Membaca file proyek... 0%" "Membaca file proyek... [1-9][0-9]*%" \
  "Menghitung reliabilitas..." "Membentuk kelompok unggul-asor..." "Menghitung pengecoh... 83%"; do
  grep -aq $'\r'"$stage" err || fail "no \"$stage\" on the terminal"
done
# Taken off at the end (spaces over it, the cursor back at the start), and
# never a line break.
python3 -c 'import re, sys; sys.exit(not re.search(rb"\r +\r\Z", open("err", "rb").read()))' ||
  fail "the line is not taken off at the end"
python3 -c 'import sys; sys.exit(b"\n" in open("err", "rb").read())' ||
  fail "the progress line breaks lines"

# The report's "Olah Semua Otomatis" tells its analyses as well.
"$cli" report big.nlr > expected 2> err || fail "report big.nlr failed"
NILARA_PROGRESS_AFTER=0 on_pty report big.nlr || fail "report on a terminal failed"
cmp -s out expected || fail "the report differs with the progress line"
for stage in "Membaca file proyek..." "Menghitung reliabilitas..." "Menghitung pengecoh..."; do
  grep -aq $'\r'"$stage" err || fail "report: no \"$stage\" on the terminal"
done

# stats tells its statistics, and export the "Olah Semua Otomatis" of its
# workbook, with the same output as without the line.
NILARA_PROGRESS_AFTER=0 "$cli" stats big.nlr --format csv > expected 2> err || fail "stats failed"
NILARA_PROGRESS_AFTER=0 on_pty stats big.nlr --format csv || fail "stats on a terminal failed"
cmp -s out expected || fail "stats differs with the progress line"
grep -aq $'\r'"Menghitung statistik... 0%" err || fail "stats: no \"Menghitung statistik...\""
NILARA_PROGRESS_AFTER=0 "$cli" export big.nlr --table daya-pembeda -o expected.csv 2> err ||
  fail "export failed"
[ -s err ] && fail "export: a progress line in a file: $(head -c 80 err)"
NILARA_PROGRESS_AFTER=0 on_pty export big.nlr --table daya-pembeda -o table.csv ||
  fail "export on a terminal failed"
cmp -s table.csv expected.csv || fail "export differs with the progress line"
for stage in "Membaca file proyek..." "Menghitung daya pembeda..." "Menghitung pengecoh..."; do
  grep -aq $'\r'"$stage" err || fail "export: no \"$stage\" on the terminal"
done

# The import tells the reading of its file, then the coding; its project and
# summary are the same as without the line.
python3 -c '
rows = 200000
lines = ["Nama,1,2,3,4,5,6,7,8,9,10", "KUNCI,a,b,c,d,e,a,b,c,d,e"]
lines += ["Peserta %d,%s" % (i, ",".join(("abcdeabcde"[i % 7:] + "edcba"[:i % 7])[:10])) for i in range(rows)]
open("big.csv", "w").write("\n".join(lines) + "\n")'
NILARA_PROGRESS_AFTER=0 "$cli" import big.csv -o expected.nlr 2> expected.err || fail "import failed"
NILARA_PROGRESS_AFTER=0 on_pty import big.csv -o imported.nlr || fail "import on a terminal failed"
cmp -s imported.nlr expected.nlr || fail "the import differs with the progress line"
for stage in "Membaca berkas... 0%" "Mengode jawaban... [1-9][0-9]*%"; do
  grep -aq $'\r'"$stage" err || fail "import: no \"$stage\" on the terminal"
done
# The summary (its line breaks as the terminal shows them) follows the line
# taken off.
terminal_summary='import sys; e = open("err", "rb").read()
x = open("expected.err", "rb").read().replace(b"\n", b"\r\n")
quiet = sys.argv[1] == "quiet"
sys.exit(not (x and (e == x if quiet else e.endswith(x) and e[:-len(x)].endswith(b"\r"))))'
python3 -c "$terminal_summary" line || fail "import: the summary is not after the line taken off"

# Silenced: --quiet on any command, or work shorter than the wait.
for run in "json --quiet big.nlr" "report big.nlr --quiet" "stats big.nlr --quiet --format csv" \
  "export big.nlr --quiet --table daya-pembeda -o quiet.csv"; do
  NILARA_PROGRESS_AFTER=0 on_pty $run || fail "$run failed"
  [ -s err ] && fail "$run: something on the terminal: $(head -c 80 err)"
done
NILARA_PROGRESS_AFTER=0 on_pty import big.csv --quiet -o quiet.nlr || fail "import --quiet failed"
python3 -c "$terminal_summary" quiet || fail "import --quiet: more than the summary on the terminal"

NILARA_PROGRESS_AFTER=1000 on_pty json big.nlr || fail "json with a long wait failed"
[ -s err ] && fail "a line before the wait was over"

# A failure shows its message on a line of its own, the progress taken off.
NILARA_PROGRESS_AFTER=0 on_pty json cut.nlr && fail "a cut file opened"
grep -aq $'\r'"Membaca file proyek" err || fail "no progress before the failure"
last=$(tr '\r' '\n' < err | grep -a . | tail -n 1)
case $last in
  *Membaca*) fail "the message shares the progress line: $last" ;;
  "") fail "no message" ;;
esac

if [ "$failures" -eq 0 ]; then echo "progress: all checks passed"; exit 0; fi
echo "progress: $failures failed"; exit 1
