#!/usr/bin/env bash
# Sub-scores per KD end to end: a generated project and map, the figures of
# nilara-cli stats --kd against an independent computation here, the map and
# KKM kept by import --kd, weights, CSV and text, a broken map refused.
set -u
cli=${1:?nilara-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$work" || exit 1

expect_status() {  # expected, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > out 2> err
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 300 err))"
}

# Twelve items, thirty subjects with blanks, three KDs (one of a single
# item), items 11 and 12 in no KD; the map names item 2 on a later row and
# is separated by ';'.
python3 - <<'PY'
import random
random.seed(7)
items, letters = 12, "ABCD"
key = [random.choice(letters) for _ in range(items)]
with open("answers.csv", "w") as f:
    f.write("Nama," + ",".join(str(i + 1) for i in range(items)) + "\n")
    f.write("KUNCI," + ",".join(key) + "\n")
    # Abilities spread from weak to strong, so that some subjects reach
    # each KKM and some do not.
    for s in range(30):
        ability = 0.15 + 0.8 * s / 29
        row = [key[i] if random.random() < ability else random.choice(letters + " ").strip()
               for i in range(items)]
        f.write("Siswa %02d," % (s + 1) + ",".join(row) + "\n")
rows = [(1, "3.1", "Bilangan"), (3, "3.1", ""), (4, "3.2", "Aljabar"), (5, "3.2", ""),
        (6, "3.2", ""), (7, "3.3", "Geometri"), (8, "3.1", ""), (9, "3.2", ""),
        (10, "3.1", ""), (2, "3.1", "")]
# 3.3 holds item 7 alone.
with open("map.csv", "w") as f:
    f.write("butir;kd;nama\n" + "".join("%d;%s;%s\n" % r for r in rows))
PY

expect_status 0 "import" "$cli" import answers.csv -o p.nlr
cp p.nlr p-before.nlr

# check FILE.json WEIGHT_RIGHT WEIGHT_WRONG KKM: the subscores against the
# figures computed here from the CSV files.
check() {
  python3 - "$@" <<'PY' || fail "subscores of $1 (weights $2,$3, KKM $4)"
import csv, json, math, sys
doc = json.load(open(sys.argv[1]))
wr, ww, kkm = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
rows = list(csv.reader(open("answers.csv")))
key = [k.lower() for k in rows[1][1:]]
subjects = [(r[0], [a.lower() for a in r[1:]]) for r in rows[2:]]
items = len(key)
mp = list(csv.reader(open("map.csv"), delimiter=";"))[1:]
codes, names, kd_items = [], {}, {}
for item, code, name in mp:
    if code not in kd_items:
        codes.append(code); kd_items[code] = []
    if name: names[code] = name
    kd_items[code].append(int(item))
right = [[a == k for a, k in zip(ans, key)] for _, ans in subjects]
wrong = [[a != "" and a != k for a, k in zip(ans, key)] for _, ans in subjects]
N = len(subjects)
sub = doc["subscores"]
close = lambda a, b: abs(a - b) < 1e-9
assert list(sub) == ["kkm", "kd", "subjects", "unmapped_items"], list(sub)
assert close(sub["kkm"], kkm)
assert [k["code"] for k in sub["kd"]] == codes
for kd in sub["kd"]:
    assert list(kd) == ["code", "name", "items", "k", "mean", "sd", "mean_percent", "kr20",
                        "mastered"], list(kd)
    its = sorted(kd_items[kd["code"]])
    k = len(its)
    scores = [sum(r[i - 1] for i in its) for r in right]
    mean = sum(scores) / N
    var = sum((x - mean) ** 2 for x in scores) / N
    assert kd["name"] == names[kd["code"]] and kd["items"] == its and kd["k"] == k, kd
    assert close(kd["mean"], mean), (kd, mean)
    assert close(kd["sd"], math.sqrt(var * N / (N - 1))), kd
    assert close(kd["mean_percent"], 100 * mean / k), kd
    if k < 2 or var == 0:
        assert kd["kr20"] is None, kd
    else:
        pq = sum(p * (1 - p) for p in (sum(r[i - 1] for r in right) / N for i in its))
        assert close(kd["kr20"], k / (k - 1) * (1 - pq / var)), kd
    assert close(kd["mastered"], sum(100 * x >= kkm * k for x in scores) / N), kd
assert len(sub["subjects"]) == N
for s, got in enumerate(sub["subjects"]):
    assert list(got) == ["subject", "name", "scores", "percent", "mastered", "nilai",
                         "tuntas"], list(got)
    assert got["subject"] == s + 1 and got["name"] == subjects[s][0], got
    for c, code in enumerate(codes):
        its = kd_items[code]
        x = sum(right[s][i - 1] for i in its)
        assert got["scores"][c] == x, (got, code)
        assert close(got["percent"][c], 100 * x / len(its)), (got, code)
        assert got["mastered"][c] == (100 * x >= kkm * len(its)), (got, code)
    num = wr * sum(right[s]) + ww * sum(wrong[s])
    den = wr * items
    assert close(got["nilai"], 100 * num / den), (got, num)
    assert got["tuntas"] == (100 * num >= kkm * den), got
# The fixture tells both verdicts apart.
assert {g["tuntas"] for g in sub["subjects"]} == {True, False}
assert {m for g in sub["subjects"] for m in g["mastered"]} == {True, False}
mapped = {i for its in kd_items.values() for i in its}
assert sub["unmapped_items"] == [i for i in range(1, items + 1) if i not in mapped]
PY
}

# The map on the command line; the project file stays as it was.
expect_status 0 "stats --kd --kkm 70" "$cli" stats p.nlr --kd map.csv --kkm 70 --format json
cp out kd70.json
check kd70.json 1 0 70
cmp -s p.nlr p-before.nlr || fail "stats --kd changed the project"

# Without a map or KKM the output has no subscores.
expect_status 0 "stats without a map" "$cli" stats p.nlr --format json
python3 -c 'import json,sys; assert "subscores" not in json.load(open("out"))' || fail "subscores without a map"

# import --kd keeps the map and the KKM; --kkm on stats overrides the KKM.
expect_status 0 "import --kd" "$cli" import answers.csv -o q.nlr --kd map.csv --kkm 65
grep -q "<Peta_KD><KKM>65</KKM>" q.nlr || fail "import --kd did not store the map"
expect_status 0 "stats of the stored map" "$cli" stats q.nlr --format json
cp out stored.json
check stored.json 1 0 65
expect_status 0 "stats --kkm over the stored map" "$cli" stats q.nlr --kkm 80 --format json
cp out stored80.json
check stored80.json 1 0 80

# Weights: the nilai is the weighted score over its maximum.
expect_status 0 "rescore with weights" "$cli" rescore q.nlr -o w.nlr --weights 2,-1
expect_status 0 "stats with weights" "$cli" stats w.nlr --format json
cp out weighted.json
check weighted.json 2 -1 65

# CSV has the sections kd and ketuntasan; text the two Indonesian tables.
expect_status 0 "stats csv" "$cli" stats q.nlr --format csv
grep -qx '\[kd\]' out || fail "csv: no [kd] section"
grep -qx '\[ketuntasan\]' out || fail "csv: no [ketuntasan] section"
grep -q '^subject,name,nilai,tuntas,score_3.1,percent_3.1,tuntas_3.1,' out || fail "csv: ketuntasan columns"
expect_status 0 "stats text" "$cli" stats q.nlr --format text --decimal-separator ,
grep -q '^Analisis per KD$' out || fail "text: no KD table"
grep -q '^Ketuntasan Siswa$' out || fail "text: no ketuntasan table"
grep -q '^KKM: 65$' out || fail "text: no KKM note"
expect_status 0 "stats text, KKM with a fraction" "$cli" stats q.nlr --kkm 72.5 --format text --decimal-separator ,
grep -q '^KKM: 72,5$' out || fail "text: KKM note not with the decimal comma"
grep -q '^Butir tanpa KD: 11, 12$' out || fail "text: unmapped items"

# A broken map is refused with its row, and nothing is written.
printf 'butir,kd\n1,A\n13,B\n' > bad.csv
expect_status 1 "map beyond the items" "$cli" import answers.csv -o r.nlr --kd bad.csv
grep -q 'Peta KD baris 3: butir "13" tidak ada (soal punya 12 butir)' err || fail "message: $(cat err)"
[ -e r.nlr ] && fail "import wrote a project despite a broken map"
printf 'butir,kd\n1,A\n1,B\n' > twice.csv
expect_status 1 "item twice" "$cli" stats p.nlr --kd twice.csv --format json
grep -q 'Peta KD baris 3: butir 1 sudah dipetakan di baris 2' err || fail "message: $(cat err)"
[ -s out ] && fail "stats printed despite a broken map"
cp map.csv keep.csv
expect_status 1 "output over the map" "$cli" stats p.nlr --kd keep.csv --output keep.csv
cmp -s map.csv keep.csv || fail "stats --output replaced the map it read"
expect_status 2 "KKM out of range" "$cli" stats p.nlr --kkm 120
grep -q -- '--kkm needs a percentage from 0 to 100' err || fail "message: $(head -n 1 err)"

# The KD windows' tables join the exports of a project with a map, and only
# of such a project.
expect_status 0 "export ketuntasan" "$cli" export q.nlr --table ketuntasan-siswa --format csv -o k.csv
head -n 1 k.csv | grep -q 'No\.,Nama,Nilai,Tuntas,3\.1 (%)' || fail "ketuntasan CSV: $(head -n 1 k.csv)"
[ "$(wc -l < k.csv)" -eq 31 ] || fail "ketuntasan CSV: $(wc -l < k.csv) lines"
expect_status 2 "no KD table without a map" "$cli" export p.nlr --table ketuntasan-siswa \
  --format csv -o n.csv
grep -q 'unknown table: ketuntasan-siswa' err || fail "message: $(head -n 1 err)"

# The daya serap chart's data are the KD table's figures and the KKM; a
# project without a map has no such chart, and no data file is written.
expect_status 0 "chart --kind kd --data" "$cli" chart q.nlr --kind kd --data serap.json
python3 - <<'PY' || fail "chart data against stats"
import json
chart, stats = json.load(open("serap.json")), json.load(open("stored.json"))["subscores"]
assert chart["kd_chart_kkm"] == {"kkm": 65}, chart["kd_chart_kkm"]
assert [(b["code"], b["name"], b["mean_percent"]) for b in chart["kd_chart"]] == \
    [(k["code"], k["name"], k["mean_percent"]) for k in stats["kd"]], chart["kd_chart"]
PY
expect_status 1 "chart --kind kd without a map" "$cli" chart p.nlr --kind kd --data none.json
grep -q 'Proyek p.nlr belum memuat peta KD' err || fail "message: $(head -n 1 err)"
[ -e none.json ] && fail "chart data written without a map"
if [ -x "$(dirname "$cli")/nilara-chart" ]; then
  expect_status 0 "chart --kind kd" "$cli" chart q.nlr --kind kd --decimal-separator , -o serap.svg
  grep -q '>KKM 65<' serap.svg || fail "chart: no KKM line label"
  grep -q '>[0-9]*,[0-9][0-9]<' serap.svg || fail "chart: no daya serap with a decimal comma"
  expect_status 1 "chart --kind kd without a map, drawn" "$cli" chart p.nlr --kind kd -o none.png
  [ -e none.png ] && fail "chart drawn without a map"
fi

[ "$failures" -eq 0 ] && echo "kd: all passed"
exit $((failures > 0))
