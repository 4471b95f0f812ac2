#!/usr/bin/env bash
# nilara-cli rasch end to end on projects imported from generated answer
# sheets: the JSON keys and figures (recorded once from an independent
# conditional-ML fit), --extreme, the CSV sections, the text report, an item
# right for all, a data set without figures.
set -u
cli=${1:?nilara-cli}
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

# check FILE.json PYTHON: runs the assertions with the document as d.
check() {
  python3 - "$1" "$2" <<'PY' || fail "$2"
import json, sys
d = json.load(open(sys.argv[1]))
exec(compile(sys.argv[2], "check", "exec"))
PY
}

# project NAME PATTERN:COUNT...: an answer sheet with a row per subject ("1"
# right: A, "0" wrong: B) imported with the key AAA...
project() {
  local name=$1; shift
  python3 - "$work/$name.csv" "$@" <<'PY'
import sys
rows = [(p, int(c)) for p, c in (a.split(":") for a in sys.argv[2:])]
k = len(rows[0][0])
with open(sys.argv[1], "w") as f:
    f.write("nama," + ",".join("b%d" % (j + 1) for j in range(k)) + "\n")
    n = 0
    for pattern, count in rows:
        for _ in range(count):
            n += 1
            f.write("S%d," % n + ",".join("A" if c == "1" else "B" for c in pattern) + "\n")
PY
  local k=$(( $(head -1 "$work/$name.csv" | tr -cd ',' | wc -c) ))
  "$cli" import "$work/$name.csv" -o "$work/$name.nlr" --key "$(printf 'A%.0s' $(seq "$k"))" \
    --options 2 --quiet 2> "$work/import.err" || fail "import $name: $(cat "$work/import.err")"
}

# The LSAT section 6 responses by pattern.
project lsat 00000:3 00001:6 00010:2 00011:11 00100:1 00101:1 00110:3 00111:4 01000:1 01001:8 \
  01011:16 01101:3 01110:2 01111:15 10000:10 10001:29 10010:14 10011:81 10100:3 10101:28 \
  10110:15 10111:80 11000:16 11001:56 11010:21 11011:173 11100:11 11101:61 11110:28 11111:298

expect_status 0 "rasch json" "$cli" rasch "$work/lsat.nlr" --format json --quiet
cp "$work/out" "$work/lsat.json"
check "$work/lsat.json" '
assert list(d) == ["N", "k", "loglik", "person_separation_reliability", "item_separation_reliability",
    "dropped_items", "items", "score_table", "persons"], list(d)
assert d["N"] == 1000 and d["k"] == 5 and d["dropped_items"] == []
assert all(list(i) == ["item", "p", "difficulty", "se", "infit_msq", "outfit_msq", "infit_t",
    "outfit_t", "flags"] for i in d["items"])
assert all(list(s) == ["score", "measure", "se", "extreme"] for s in d["score_table"])
assert all(list(p) == ["subject", "name", "score", "measure", "se", "infit_msq", "outfit_msq"]
    for p in d["persons"])
near = lambda a, b, t: all(abs(x - y) <= t for x, y in zip(a, b))
assert near([i["difficulty"] for i in d["items"]],
    [-1.2561279640, 0.4749071475, 1.2359806127, 0.1684100717, -0.6231698680], 1e-4)
assert near([i["se"] for i in d["items"]],
    [0.1044056934, 0.0699170675, 0.0687776912, 0.0726194448, 0.0859174137], 2e-4)
assert near([i["infit_msq"] for i in d["items"]],
    [0.8277195224, 0.9679956539, 0.9727980268, 0.9540929674, 0.8952980072], 2e-4)
assert near([i["outfit_t"] for i in d["items"]],
    [-1.8203439602, -1.1155285518, -1.2520326359, -1.2483065362, -1.6919312968], 2e-3)
assert near([s["measure"] for s in d["score_table"][1:5]],
    [-1.6015333704, -0.4743284230, 0.4808631440, 1.5999474182], 1e-4)
assert [s["extreme"] for s in d["score_table"]] == [True, False, False, False, False, True]
assert abs(d["loglik"] - -1091.5696899823) < 1e-4
assert abs(d["person_separation_reliability"] - -0.6646649488) < 2e-4
assert [p["subject"] for p in d["persons"]] == list(range(1, 1001))
p = d["persons"]
assert p[0]["score"] == 0 and p[0]["infit_msq"] is None and p[0]["measure"] == d["score_table"][0]["measure"]
assert abs(p[3]["outfit_msq"] - 0.7444644269) < 2e-4 and p[3]["name"] == "S4"
'

# --extreme moves only the extreme scores.
expect_status 0 "rasch --extreme" "$cli" rasch "$work/lsat.nlr" --format json --extreme 0.5 --quiet
cp "$work/out" "$work/half.json"
python3 - "$work/lsat.json" "$work/half.json" <<'PY' || fail "--extreme 0.5"
import json, sys
a, b = (json.load(open(f))["score_table"] for f in sys.argv[1:])
assert b[0]["measure"] > a[0]["measure"] and b[5]["measure"] < a[5]["measure"]
assert [s["measure"] for s in a[1:5]] == [s["measure"] for s in b[1:5]]
PY

# The user scale: every subject's scaled measure has the mean and SD asked
# for; without --scale no scaled figures.
expect_status 0 "rasch --scale" "$cli" rasch "$work/lsat.nlr" --format json --scale mean:500:100 --quiet
cp "$work/out" "$work/scaled.json"
check "$work/scaled.json" '
import statistics
v = [p["scaled"] for p in d["persons"]]
assert abs(statistics.mean(v) - 500) < 1e-6 and abs(statistics.stdev(v) - 100) < 1e-6
assert d["scale"]["kind"] == "mean" and all("scaled_se" in s for s in d["score_table"])
'
check "$work/lsat.json" 'assert "scale" not in d and "scaled" not in d["persons"][0]'

# CSV: a section per table; the text report with the separator asked for.
expect_status 0 "rasch csv" "$cli" rasch "$work/lsat.nlr" --format csv --quiet
[ "$(grep -c '^\[rasch_' "$work/out")" -eq 4 ] || fail "csv sections: $(grep '^\[' "$work/out")"
grep -q '^item,p,difficulty,se,infit_msq,outfit_msq,infit_t,outfit_t,flags$' "$work/out" ||
  fail "csv item header"
expect_status 0 "rasch text" "$cli" rasch "$work/lsat.nlr" --decimal-separator , --quiet \
  --output "$work/lsat.txt"
[ -s "$work/out" ] && fail "text with --output printed on standard output"
head -1 "$work/lsat.txt" | grep -q "^ANALISIS RASCH" || fail "text report heading"
grep -q "Log-likelihood bersyarat *: -1091,570" "$work/lsat.txt" || fail "text loglik with a comma"

# An item right for all is listed and left out; all subjects extreme: a
# message and no figures.
project allright 1101:5 1001:4 1111:3 1011:6 1000:2 1100:4
expect_status 0 "rasch with an item right for all" "$cli" rasch "$work/allright.nlr" --format json --quiet
cp "$work/out" "$work/allright.json"
check "$work/allright.json" '
assert d["dropped_items"] == [1] and d["k"] == 3 and [i["item"] for i in d["items"]] == [2, 3, 4]
assert abs(sum(i["difficulty"] for i in d["items"])) < 1e-9
'
project extreme 111:4 000:3
expect_status 1 "rasch, every subject extreme" "$cli" rasch "$work/extreme.nlr" --format json --quiet
[ -s "$work/out" ] && fail "figures printed for every subject extreme"
grep -q "skor ekstrem" "$work/err" || fail "message for every subject extreme: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "rasch: all checks passed"
[ "$failures" -eq 0 ]
