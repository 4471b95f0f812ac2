#!/usr/bin/env bash
# nilara-cli rescore with voided items and several keys, end to end: a
# dropped item gives the figures of the same answers without it, a credited
# one every total + 1 and the same consistency, several keys score either
# letter right, and taking a voiding back gives the original project and
# report byte for byte.
set -u
cli=${1:?nilara-cli}
examples=${2:?examples}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() {  # description, command...
  local what=$1; shift
  "$@" > "$work/out" 2> "$work/err" || fail "$what: exit $? ($(head -c 200 "$work/err"))"
}
check() {  # python assertions on the JSON files given as json[0], json[1]...
  local code=$1; shift
  python3 - "$code" "$@" <<'PY' || fail "$code"
import json, sys
json = [json.load(open(f)) for f in sys.argv[2:]]
exec(compile(sys.argv[1], "check", "exec"))
PY
}

p="$work/p.nlr"
cp "$examples/kelas-xa.nlr" "$p"
# The same answers without item 7, scored by the program.
python3 - "$p" "$work/tanpa7.nlr" <<'PY'
import sys, xml.etree.ElementTree as ET
tree = ET.parse(sys.argv[1])
raw = tree.getroot().find("Data_Mentah")
cut = lambda text: (text or "")[:6] + (text or "")[7:]
raw.find("Kunci").text = cut(raw.find("Kunci").text)
raw.find("JumButir").text = str(int(raw.find("JumButir").text) - 1)
for jwb in raw.iter("Jwb"):
    jwb.text = cut(jwb.text)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
PY
run "rescore without item 7" "$cli" rescore "$work/tanpa7.nlr" --quiet
run "drop" "$cli" rescore "$p" -o "$work/drop.nlr" --void 7:drop --quiet
run "credit" "$cli" rescore "$p" -o "$work/credit.nlr" --void 7:credit --quiet
run "keys" "$cli" rescore "$p" -o "$work/keys.nlr" --keys 12=A/C --quiet
for f in p tanpa7 drop credit keys; do
  run "json $f" "$cli" json "$work/$f.nlr"
  mv "$work/out" "$work/$f.json"
  run "stats $f" "$cli" stats "$work/$f.nlr" --format json
  mv "$work/out" "$work/$f.stats.json"
done

# Scores and every figure of the drop are those of the answers without item 7.
check '
def totals(d): return [(r["UrutanAwal"], r["SkorAkhir"], r["SkorDibobot"]) for r in d["scores"]["rows"]]
drop, without, credit = json
assert totals(drop) == totals(without), "drop totals"
assert [(u, s + 1, w + 1) for u, s, w in totals(without)] == totals(credit), "credit totals"
' "$work/drop.json" "$work/tanpa7.json" "$work/credit.json"
check '
drop, without, credit = json
for key in ["k", "sd", "kr20", "kr21", "kr20_ci95", "sem", "split_half"]:
    assert drop["test"][key] == without["test"][key], (key, drop["test"][key], without["test"][key])
    assert credit["test"][key] == drop["test"][key] or abs(credit["test"][key] - drop["test"][key]) < 1e-12, key
assert drop["test"]["k"] == 29
assert abs(credit["test"]["mean"] - drop["test"]["mean"] - 1) < 1e-12
others = [i for i in drop["items"] if i["item"] != 7]
for mine, theirs in zip(others, without["items"]):
    for key in ["key", "p", "d", "r_pbis", "r_rest", "r_bis", "alpha_if_deleted", "blank", "flags"]:
        assert mine[key] == theirs[key], (mine["item"], key, mine[key], theirs[key])
for d, how in [(drop, "drop"), (credit, "credit")]:
    seven = d["items"][6]
    assert seven["voided"] == how and seven["p"] is None and seven["flags"] == [], seven
assert all(i["voided"] is None for i in without["items"])
' "$work/drop.stats.json" "$work/tanpa7.stats.json" "$work/credit.stats.json"

# Several keys: item 12 right for A or C, in either case, and both keyed.
python3 - "$work/keys.json" "$p" <<'PY' || fail "keys: item 12 not scored on A or C"
import json, sys, xml.etree.ElementTree as ET
scores = json.load(open(sys.argv[1]))["scores"]["rows"]
raw = ET.parse(sys.argv[2]).getroot().find("Data_Mentah")
answers = [(s.find("Jwb").text or "")[11:12].lower() for s in raw.iter("Subyek")]
for r in scores:
    answer = answers[r["UrutanAwal"]]
    assert (r["SkorButir"][11] == "1") == (answer in ("a", "c")), (r["Nama"], answer)
assert "a" in answers and "c" in answers, "the fixture should have both letters on item 12"
PY
check '
(stats,) = json
assert stats["items"][11]["keys"] == ["a", "c"], stats["items"][11]
assert stats["items"][0]["keys"] == [stats["items"][0]["key"]] and stats["items"][11]["voided"] is None
assert [o["option"] for o in stats["options"] if o["item"] == 12 and o["is_key"]] == ["a", "c"]
assert not any(o["item"] == 12 and o["is_key"] and "wrong_key" in o["flags"] for o in stats["options"])
' "$work/keys.stats.json"

# Taking the credit back gives the original project and report byte for byte
# (the report names its file, so every step is saved over the one name).
cp "$p" "$work/original.nlr"
run "report original" "$cli" report "$p" --quiet
mv "$work/out" "$work/original.report"
run "credit in place" "$cli" rescore "$p" --void 7:credit --quiet
run "report credit" "$cli" report "$p" --quiet
cmp -s "$work/out" "$work/original.report" && fail "credit: the report did not change"
# The change is noted under the report of each classical analysis.
notes=$(grep -c "^Butir 7 dianulir: semua peserta dianggap benar$" "$work/out")
[ "$notes" -eq 5 ] || fail "credit: the note is under $notes reports, not under the 5 analyses'"
# Each classical window names the voided item instead of its figure or band;
# the discrimination index of the other items stays a figure.
for title in "DAYA PEMBEDA" "TINGKAT KESUKARAN" "KORELASI SKOR BUTIR DG SKOR TOTAL"; do
  rows=$(awk -v t="$title" '$0 == t {on = 1; next} on && /^=+$/ {next}
    on && /^[A-Z][A-Z ]+$/ && $0 != t {on = 0} on' "$work/out")
  voided=$(echo "$rows" | grep -E "^ +[0-9]+ .* dianulir *$" | awk '{print $1}')
  [ "$voided" = 7 ] || fail "credit: $title shows dianulir for items '$voided', not item 7"
done
grep -q "dianulir" "$work/original.report" && fail "the original report speaks of a voided item"
run "unvoid" "$cli" rescore "$p" --unvoid 7 --quiet
cmp -s "$p" "$work/original.nlr" || fail "unvoid: the project is not the original"
run "report back" "$cli" report "$p" --quiet
cmp -s "$work/out" "$work/original.report" || fail "unvoid: the report is not the original"

# Wrong use: status 2 for the syntax, 1 for an item the project lacks.
for args in "--void 7" "--void 7:hapus" "--void x:drop" "--keys 12=A" "--keys 12" "--unvoid x"; do
  # shellcheck disable=SC2086
  "$cli" rescore "$p" -o "$work/never.nlr" $args > "$work/out" 2> "$work/err"
  [ $? -eq 2 ] || fail "$args: not a usage error"
done
"$cli" rescore "$p" -o "$work/never.nlr" --void 31:drop > "$work/out" 2> "$work/err"
[ $? -eq 1 ] || fail "--void 31:drop on 30 items: exit not 1"
"$cli" rescore "$p" -o "$work/never.nlr" --keys 3=A/F > "$work/out" 2> "$work/err"
[ $? -eq 1 ] || fail "--keys 3=A/F on five options: exit not 1"
"$cli" rescore "$p" -o "$work/never.nlr" --unvoid 7 > "$work/out" 2> "$work/err"
[ $? -eq 1 ] || fail "--unvoid of an item not voided: exit not 1"
[ -e "$work/never.nlr" ] && fail "a failed rescore wrote its output"

[ "$failures" -eq 0 ] && echo "void: all passed"
exit $((failures > 0))
