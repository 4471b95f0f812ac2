#!/usr/bin/env bash
# The import benchmark: bench/import.sh [RUNS]   (default 3)
#
# Generates a 1,000,000 x 100 CSV and a 100,000 x 100 XLSX teacher's sheet
# (bench/gen_import.py) and, RUNS times in separate processes, times the
# stages of the import with nilara-import-bench (reading the cells; layout,
# key and coding; saving) and the whole `nilara-cli import`, printing the
# medians, the largest peak resident memory and that memory over the
# answers' size (subjects x items bytes) and over the file's size. Targets:
# CSV under 2 s, XLSX under 10 s, memory under 3 times the answers.
#
# Environment: BUILD (a Release build directory with nilara-cli and
# nilara-import-bench, default build-bench), SCRATCH (default BUILD/scratch).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
runs=${1:-3}
items=100

if [ ! -x "$build/nilara-cli" ] || [ ! -x "$build/nilara-import-bench" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF \
        -DNILARA_BUILD_GUI=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-cli nilara-import-bench >/dev/null
fi
mkdir -p "$scratch"
: >"$scratch/import.log"



printf '%-5s %8s %8s %7s %7s %8s %7s %7s %8s %8s %8s %9s %9s\n' kind subjects "file MB" "read s" \
    "code s" "import s" "cpu s" "save s" "cli s" "peak MB" "peak/ans" "peak/file" "added/ans"
for spec in csv:1000000 xlsx:100000; do
    kind=${spec%%:*} n=${spec#*:}
    input=$scratch/import-$n.$kind
    [ -s "$input" ] || python3 "$root/bench/gen_import.py" "$kind" "$n" "$items" "$input"
    reads=() codes=() imports=() cpus=() saves=() clis=() peaks=() bases=()
    for ((i = 0; i < runs; i++)); do
        # The stages in one process (nilara-import-bench) ...
        line=$("$build/nilara-import-bench" "$input" "$scratch/import-$n.nlr")
        echo "$kind $line" >>"$scratch/import.log"
        [ "$(field subjects "$line")" = "$n" ] || { echo "read $line" >&2; exit 1; }
        reads+=("$(field read_s "$line")") codes+=("$(field code_s "$line")")
        imports+=("$(field import_s "$line")") saves+=("$(field save_s "$line")")
        cpus+=("$(field import_cpu_s "$line")")
        peaks+=("$(field peak_mb "$line")") bases+=("$(field base_mb "$line")")
        # ... and the whole command, its save included.
        start=$(date +%s.%N)
        "$build/nilara-cli" import "$input" -o "$scratch/import-$n.nlr" 2>/dev/null
        end=$(date +%s.%N)
        clis+=("$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')")
    done
    peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1)
    base=$(printf '%s\n' "${bases[@]}" | sort -g | head -n 1)
    awk -v k="$kind" -v n="$n" -v f="$(stat -c %s "$input")" -v p="$peak" -v b="$base" -v a=$((n * items)) \
        -v r="$(printf '%s\n' "${reads[@]}" | median)" -v c="$(printf '%s\n' "${codes[@]}" | median)" \
        -v i="$(printf '%s\n' "${imports[@]}" | median)" -v s="$(printf '%s\n' "${saves[@]}" | median)" \
        -v u="$(printf '%s\n' "${cpus[@]}" | median)" \
        -v w="$(printf '%s\n' "${clis[@]}" | median)" \
        'BEGIN {printf "%-5s %8d %8.1f %7.3f %7.3f %8.3f %7.3f %7.3f %8.3f %8.1f %8.2f %9.2f %9.2f\n",
                k, n, f / 1e6, r, c, i, u, s, w, p, p * 1e6 / a, p * 1e6 / f, (p - b) * 1e6 / a}'
    rm -f "$scratch/import-$n.nlr"
done
echo "Medians of $runs runs. read: the cells; code: layout, key and answers; import = read + code"
echo "(wall clock; cpu: its CPU time, user and system, which a busy machine inflates less);"
echo "save: the project (the program's save, synced); cli: the whole nilara-cli import process."
echo "peak = largest resident memory of nilara-import-bench; ans = subjects x items bytes;"
echo "added = peak less the resident memory before reading (the program's code and libraries)."
echo "MB = 10^6 bytes. Every figure line is in $scratch/import.log."
