#!/usr/bin/env bash
# The import benchmark: bench/import.sh [RUNS]   (default 3)
#
# Generates a 1,000,000 x 100 CSV and a 100,000 x 100 XLSX teacher's sheet
# (bench/gen_import.py) and times `nilara-cli import` on each, RUNS times in
# separate processes, printing the median wall time, the largest peak
# resident memory and that memory over the answers' size (subjects x items
# bytes) and over the file's size. Targets: CSV under 2 s, XLSX under 10 s,
# memory under 3 times the answers.
#
# Environment: BUILD (a Release build directory with nilara-cli, default
# build-bench), SCRATCH (default BUILD/scratch). Needs /usr/bin/time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
runs=${1:-3}
items=100

if [ ! -x "$build/nilara-cli" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF \
        -DNILARA_BUILD_GUI=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-cli >/dev/null
fi
mkdir -p "$scratch"

median() {
    sort -g | awk '{v[NR] = $1}
        END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

printf '%-6s %9s %8s %9s %9s %12s %10s\n' kind subjects "file MB" "median s" "peak MB" \
    "peak/answers" "peak/file"
for spec in csv:1000000 xlsx:100000; do
    kind=${spec%%:*} n=${spec#*:}
    input=$scratch/import-$n.$kind
    [ -s "$input" ] || python3 "$root/bench/gen_import.py" "$kind" "$n" "$items" "$input"
    walls=() peaks=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s.%N)
        /usr/bin/time -f '%M' -o "$scratch/time.txt" \
            "$build/nilara-cli" import "$input" -o "$scratch/import-$n.nlr" 2>"$scratch/import.log"
        end=$(date +%s.%N)
        walls+=("$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')")
        peaks+=("$(tail -n 1 "$scratch/time.txt")")
    done
    grep -q "^Impor selesai: $n subyek, $items butir" "$scratch/import.log" ||
        { echo "the $kind import did not read $n subjects:" >&2; cat "$scratch/import.log" >&2; exit 1; }
    peak_kb=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1)
    file_bytes=$(stat -c %s "$input")
    awk -v k="$kind" -v n="$n" -v f="$file_bytes" -v w="$(printf '%s\n' "${walls[@]}" | median)" \
        -v p="$peak_kb" -v a=$((n * items)) \
        'BEGIN {printf "%-6s %9d %8.1f %9.3f %9.1f %12.2f %10.2f\n", k, n, f / 1e6, w, p * 1024 / 1e6,
                p * 1024 / a, p * 1024 / f}'
    rm -f "$scratch/import-$n.nlr"
done
echo "Whole nilara-cli processes (read, find the layout, code, save the project); medians of"
echo "$runs runs; peak = largest resident memory; answers = subjects x items bytes; MB = 10^6 bytes."
