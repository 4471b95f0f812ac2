#!/usr/bin/env bash
# Compares what two builds of nilara-cli print for the same projects: the
# JSON document, every report (the whole preview and every --view, with "."
# and ","), the statistics in every format and the workbook's CSV tables.
# Projects: every .nlr under tests/data (but the fuzzers' hostile files) and
# examples, and COUNT generated ones (sizes, options, blanks and seeds
# varied) by the generator in PEER_DIR (default ../shared/bench). For a change
# that must leave every output as it was:
#   bench/compare-outputs.sh OLD/nilara-cli NEW/nilara-cli [COUNT]
set -euo pipefail
old=${1:?old nilara-cli}
new=${2:?new nilara-cli}
count=${3:-200}
root=$(cd "$(dirname "$0")/.." && pwd)
gen=${PEER_DIR:-$root/../shared/bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

projects=()
while IFS= read -r -d '' f; do projects+=("$f"); done \
  < <(find "$root/tests/data" "$root/examples" -name "*.nlr" -not -path "*/fuzz/*" -print0 | sort -z)
for ((i = 1; i <= count; i++)); do
  n=$(( (i * 37) % 180 + 3 )); m=$(( (i * 13) % 45 + 2 )); o=$(( i % 3 + 3 ))
  blank=$(awk -v i="$i" 'BEGIN { printf "%.2f", (i % 5) * 0.03 }')
  /usr/bin/python3 "$gen/gen.py" "$n" "$m" "$work/g$i.csv" --options "$o" --seed "$i" \
    --blank "$blank" > /dev/null
  /usr/bin/python3 "$gen/csv2nlr_fast.py" "$work/g$i.csv" "$work/g$i.key.txt" "$o" "$work/g$i.nlr" \
    > /dev/null
  projects+=("$work/g$i.nlr")
done

views=(skor skor-dibobot reliabilitas unggul-asor daya-pembeda kesukaran korelasi pengecoh
       reliabilitas-lengkap statistik-butir statistik-pilihan distribusi-skor)
runs=0 differ=0
run() {  # run NAME ARGS...: both programs, output and exit code compared
  local name=$1; shift
  local a b
  a=$("$old" "$@" 2>&1; echo "exit $?") || true
  b=$("$new" "$@" 2>&1; echo "exit $?") || true
  runs=$((runs + 1))
  if [ "$a" != "$b" ]; then
    differ=$((differ + 1))
    echo "DIFFERS: $name: $*"
    diff <(echo "$a") <(echo "$b") | head -5
  fi
}
for p in "${projects[@]}"; do
  cp "$p" "$work/a.nlr"
  run json json "$work/a.nlr"
  for sep in . ,; do
    run report report "$work/a.nlr" --decimal-separator "$sep"
    for v in "${views[@]}"; do run "report $v" report "$work/a.nlr" --view "$v" --decimal-separator "$sep"; done
    run stats stats "$work/a.nlr" --decimal-separator "$sep"
  done
  run stats-json stats "$work/a.nlr" --format json
  run stats-csv stats "$work/a.nlr" --format csv
  for t in statistik-butir statistik-pilihan distribusi-skor reliabilitas-lengkap; do
    rm -f "$work/o.csv" "$work/n.csv"
    a=$("$old" export "$work/a.nlr" -o "$work/o.csv" --table "$t" --format csv 2>&1; echo "exit $?"; cat "$work/o.csv" 2>&1) || true
    b=$("$new" export "$work/a.nlr" -o "$work/n.csv" --table "$t" --format csv 2>&1; echo "exit $?"; cat "$work/n.csv" 2>&1) || true
    runs=$((runs + 1))
    if [ "${a//o.csv/x}" != "${b//n.csv/x}" ]; then differ=$((differ + 1)); echo "DIFFERS: export $t: $p"; fi
  done
done
echo "${#projects[@]} projects, $runs runs, $differ differ"
[ "$differ" -eq 0 ]
