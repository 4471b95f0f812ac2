#!/usr/bin/env bash
# The full "Olah Semua Otomatis" report through nilara-cli, against loading
# the same project: bench/report.sh [N...]   (default: 100000 1000000)
#
# For every N it generates N x 100 x 5 projects (never scored, and the same
# project saved after scoring), runs `nilara-cli report` RUNS times as a whole
# process (output to /dev/null) and `nilara-bench load` as often, and prints
# the median wall time, the peak memory and the ratio report / load.
# Environment: BUILD (default build-bench), SCRATCH (default BUILD/scratch), RUNS (3).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000)

if [ ! -x "$build/nilara-bench" ] || [ ! -x "$build/nilara-cli" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-gen nilara-bench nilara-cli >/dev/null
fi
mkdir -p "$scratch"


# timed COMMAND...: prints "seconds peak_mb" of one whole process.
timed() {
    /usr/bin/time -f '%e %M' -o "$scratch/time.txt" "$@" >/dev/null
    awk '{printf "%s %.0f\n", $1, $2 / 1024}' "$scratch/time.txt"
}

printf '%-9s %-8s %10s %10s %10s %10s %8s\n' N project report_s report_MB load_s load_MB ratio
for n in "${sizes[@]}"; do
    raw=$scratch/report-$n.nlr
    scored=$scratch/report-$n-scored.nlr
    [ -f "$raw" ] || "$build/nilara-gen" "$n" 100 5 "$raw" >/dev/null
    [ -f "$scored" ] || "$build/nilara-cli" rescore "$raw" -o "$scored"
    for project in "$raw" "$scored"; do
        label=raw
        [ "$project" = "$scored" ] && label=scored
        report_s=() report_mb=() load_s=() load_mb=()
        for ((i = 0; i < runs; i++)); do
            read -r s m < <(timed "$build/nilara-cli" report "$project" --decimal-separator .)
            report_s+=("$s") report_mb+=("$m")
            read -r s m < <(timed "$build/nilara-bench" load "$project")
            load_s+=("$s") load_mb+=("$m")
        done
        rs=$(printf '%s\n' "${report_s[@]}" | median)
        ls=$(printf '%s\n' "${load_s[@]}" | median)
        rm_=$(printf '%s\n' "${report_mb[@]}" | sort -g | tail -n 1)
        lm=$(printf '%s\n' "${load_mb[@]}" | sort -g | tail -n 1)
        ratio=$(awk -v a="$rs" -v b="$ls" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')
        printf '%-9s %-8s %10s %10s %10s %10s %8s\n' "$n" "$label" "$rs" "$rm_" "$ls" "$lm" "$ratio"
    done
done
