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

if [ "$failures" -eq 0 ]; then echo "cli end to end: all checks passed"; exit 0; fi
echo "cli end to end: $failures failed"; exit 1
