#!/usr/bin/env bash
# nilara-cli stats end to end: the JSON keys and nulls, the CSV sections, the
# text report, the threshold options, --output, usage errors and failures.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
wrong="$data/stats/kunci-salah.nlr"
right="$data/stats/kunci-benar.nlr"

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

# Usage errors: status 2 and the usage text.
expect_status 2 "stats without a file" "$cli" stats
expect_status 2 "stats with two files" "$cli" stats "$wrong" "$right"
expect_status 2 "unknown format" "$cli" stats "$wrong" --format xml
expect_status 2 "threshold above 1" "$cli" stats "$wrong" --low-d 1.5
expect_status 2 "threshold not a number" "$cli" stats "$wrong" --hard 0,2
expect_status 2 "threshold without a value" "$cli" stats "$wrong" --blanks
expect_status 2 "unknown option" "$cli" stats "$wrong" --alpha 0.7
grep -q "Usage: nilara-cli" "$work/err" || fail "usage text missing on stderr"
expect_status 0 "help" "$cli" --help
grep -q "stats FILE.nlr" "$work/out" || fail "--help does not list stats"

# JSON: the keys of every table, the wrong key with its suggestion.
cp "$wrong" "$work/salah.nlr"
expect_status 0 "stats json" "$cli" stats "$work/salah.nlr" --format json
cmp -s "$wrong" "$work/salah.nlr" || fail "stats changed the project file"
cp "$work/out" "$work/salah.json"
check "$work/salah.json" '
assert list(d["test"]) == ["N", "k", "mean", "sd", "min", "max", "median", "skewness", "kurtosis",
    "kr20", "kr21", "kr20_ci95", "sem", "split_half"], list(d["test"])
assert d["test"]["N"] == 12 and d["test"]["k"] == 5
assert len(d["test"]["kr20_ci95"]) == 2 and d["test"]["kr20_ci95"][0] < d["test"]["kr20"] < d["test"]["kr20_ci95"][1]
assert abs(d["test"]["kr20"] - 0.51520270270270274) < 1e-12
item_keys = ["item", "key", "keys", "voided", "p", "d", "r_pbis", "r_rest", "r_bis", "alpha_if_deleted", "blank",
    "suggested_key", "flags"]
assert all(list(i) == item_keys for i in d["items"]), list(d["items"][0])
assert [i["item"] for i in d["items"]] == [1, 2, 3, 4, 5]
assert d["items"][4]["flags"] == ["wrong_key", "negative_r", "low_d", "blanks"], d["items"][4]
assert d["items"][4]["suggested_key"] == "b" and d["items"][0]["suggested_key"] is None
option_keys = ["item", "option", "is_key", "n", "p", "p_upper", "p_middle", "p_lower", "mean_score",
    "r_pbis", "functioning", "flags"]
assert all(list(o) == option_keys for o in d["options"])
assert [o["option"] for o in d["options"][:5]] == ["a", "b", "c", "d", "*"]
o5d = d["options"][23]
assert (o5d["item"], o5d["option"], o5d["n"]) == (5, "d", 0)
assert o5d["mean_score"] is None and o5d["r_pbis"] is None and o5d["functioning"] is False
assert o5d["flags"] == ["nonfunctioning"] and d["options"][21]["flags"] == ["wrong_key"]
assert d["options"][20]["is_key"] is True and d["options"][20]["functioning"] is None
dist_keys = ["score", "n", "percent", "cum_percent", "percentile_rank", "z", "t", "stanine"]
assert all(list(r) == dist_keys for r in d["distribution"])
assert [r["score"] for r in d["distribution"]] == [0, 1, 2, 3, 4]
assert sum(r["n"] for r in d["distribution"]) == 12
assert d["thresholds"] == {"low_d": 0.2, "hard": 0.2, "easy": 0.9, "functioning": 0.05, "blanks": 0.1}
'

# The thresholds reach the flags.
expect_status 0 "stats json with thresholds" "$cli" stats "$right" --format json --low-d 0.7 \
  --hard 0.45 --easy 0.55 --functioning 0.1 --blanks 0.25
check "$work/out" '
flags = [i["flags"] for i in d["items"]]
assert flags[0] == ["easy"], flags
assert flags[2] == [], flags
assert flags[3] == ["low_d", "hard"], flags
assert "nonfunctioning" in d["options"][2]["flags"]
assert d["thresholds"]["low_d"] == 0.7
'
expect_status 0 "stats json, default thresholds" "$cli" stats "$right" --format json
check "$work/out" '
assert [i["flags"] for i in d["items"]] == [[], [], ["blanks"], ["blanks"], ["blanks"]]
'

# One subject: what cannot be computed is null, and the command succeeds.
cat > "$work/satu.nlr" <<'XML'
<?xml version="1.0"?>
<NILARA file_version="4.0.1">
  <Data_Mentah>
    <Kunci>ab</Kunci><JumSubyek>1</JumSubyek><JumButir>2</JumButir><JumPilihan>2</JumPilihan>
    <IsNeedRecalc>-1</IsNeedRecalc>
    <Jawaban><JumItem>1</JumItem><Subyek><Nama>Ani</Nama><Jwb>aa</Jwb></Subyek></Jawaban>
  </Data_Mentah>
  <Data_Skor>
    <Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir>
    <BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor>
  </Data_Skor>
</NILARA>
XML
expect_status 0 "stats json of one subject" "$cli" stats "$work/satu.nlr" --format json
check "$work/out" '
t = d["test"]
assert t["N"] == 1 and t["mean"] == 1 and t["median"] == 1
for key in ["sd", "skewness", "kurtosis", "kr20", "kr21", "kr20_ci95", "sem", "split_half"]:
    assert t[key] is None, key
assert d["items"][0]["d"] is None and d["items"][0]["r_pbis"] is None and d["items"][0]["r_bis"] is None
assert d["options"][0]["p_upper"] is None and d["distribution"][0]["z"] is None
'

# A key letter beyond the options (five: a-e) is the key scoring uses: shown
# and flagged in JSON, CSV and text; "F" counts as right as "f" does.
cat > "$work/luar.nlr" <<'XML'
<?xml version="1.0"?>
<NILARA file_version="4.0.1">
  <Data_Mentah>
    <Kunci>afG</Kunci><JumSubyek>4</JumSubyek><JumButir>3</JumButir><JumPilihan>5</JumPilihan>
    <IsNeedRecalc>-1</IsNeedRecalc>
    <Jawaban><JumItem>4</JumItem>
      <Subyek><Nama>Ani</Nama><Jwb>afg</Jwb></Subyek><Subyek><Nama>Budi</Nama><Jwb>afb</Jwb></Subyek>
      <Subyek><Nama>Citra</Nama><Jwb>bFg</Jwb></Subyek><Subyek><Nama>Dodi</Nama><Jwb>ccc</Jwb></Subyek>
    </Jawaban>
  </Data_Mentah>
  <Data_Skor>
    <Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir>
    <BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor>
  </Data_Skor>
</NILARA>
XML
expect_status 0 "stats json, key beyond the options" "$cli" stats "$work/luar.nlr" --format json
check "$work/out" '
assert [i["key"] for i in d["items"]] == ["a", "f", "g"], [i["key"] for i in d["items"]]
assert [i["p"] for i in d["items"]] == [0.5, 0.75, 0.5], [i["p"] for i in d["items"]]
assert [i["flags"] for i in d["items"]] == [[], ["key_beyond_options"], ["key_beyond_options"]], d["items"]
assert not any(o["is_key"] for o in d["options"] if o["item"] > 1)
'
expect_status 0 "stats csv, key beyond the options" "$cli" stats "$work/luar.nlr" --format csv
grep -q '^2,f,0.75,.*,key_beyond_options$' "$work/out" || fail "csv row of item 2: $(grep '^2,' "$work/out")"
expect_status 0 "stats text, key beyond the options" "$cli" stats "$work/luar.nlr" --decimal-separator .
grep -Eq '^ +3 +g .*Kunci di luar pilihan$' "$work/out" || fail "text row of item 3: $(grep -E '^ +3 ' "$work/out")"

# CSV: four sections, a header each, empty fields for absent values.
expect_status 0 "stats csv" "$cli" stats "$wrong" --format csv
grep -x '\[[a-z]*\]' "$work/out" | tr '\n' ' ' | grep -qx '\[test\] \[items\] \[options\] \[distribution\] ' ||
  fail "csv sections: $(grep '^\[' "$work/out" | tr '\n' ' ')"
awk '/^\[options\]/ { on = 1; next } /^$/ { on = 0 } on' "$work/out" > "$work/options.csv"
[ "$(wc -l < "$work/options.csv")" -eq 26 ] || fail "csv options: header and 25 rows expected"
grep -qx '5,d,false,0,0,0,0,0,,,false,nonfunctioning' "$work/options.csv" ||
  fail "csv row of option 5d: $(grep '^5,d' "$work/options.csv")"
grep -q '^5,a,0.3333333333333333,0,.*,b,wrong_key negative_r low_d blanks$' "$work/out" ||
  fail "csv row of item 5: $(grep '^5,a' "$work/out")"

# Text: the Indonesian report, the locale's decimal separator, "-" for absent.
expect_status 0 "stats text" env LC_ALL=id_ID.UTF-8 "$cli" stats "$wrong"
grep -q "^RINGKASAN TES$" "$work/out" || fail "text report without its summary"
grep -q "Reliabilitas KR-20 *: 0,515$" "$work/out" || fail "text: KR-20 with a decimal comma"
grep -q "Kunci mungkin salah (b), Korelasi negatif" "$work/out" || fail "text: wrong key label"
expect_status 0 "stats text with a separator" "$cli" stats "$work/satu.nlr" --decimal-separator .
grep -q "Simpangan baku (SD) *: -$" "$work/out" || fail "text: absent SD not shown as -"

# --output: the same bytes as on stdout, nothing printed; a missing folder fails.
expect_status 0 "stats json --output" "$cli" stats "$work/salah.nlr" --format json --output "$work/o.json"
[ -s "$work/out" ] && fail "stats --output printed on stdout"
cmp -s "$work/o.json" "$work/salah.json" || fail "stats --output differs from stdout"
expect_status 1 "stats --output into a missing folder" "$cli" stats "$wrong" --output "$work/no/x.txt"

# Failures: status 1, the message on stderr, nothing on stdout.
printf 'not xml' > "$work/bad.nlr"
expect_status 1 "stats of a broken file" "$cli" stats "$work/bad.nlr" --format json
[ -s "$work/out" ] && fail "stats printed something for a broken file"
sed 's#<Kunci>abcda</Kunci>#<Kunci/>#' "$wrong" > "$work/nokey.nlr"
expect_status 1 "stats without a key" "$cli" stats "$work/nokey.nlr"
grep -q 'isi baris pertama\.$' "$work/err" || fail "no key: $(cat "$work/err")"

if [ "$failures" -eq 0 ]; then echo "stats end to end: all checks passed"; exit 0; fi
echo "stats end to end: $failures failed"; exit 1
