#!/usr/bin/env bash
# The exports through nilara-cli: bench/export.sh [N...]   (default: 100000)
#
# For every N it generates an N x 100 x 5 project (scored once beforehand)
# and runs, RUNS times each as a whole process, `nilara-cli export` of the
# whole workbook and, where nilara-chart was built, `nilara-cli chart --kind
# options` of all 100 items into one PDF and `nilara-cli report --pdf` (the
# report's text and every chart); it prints the median wall time and the
# peak memory. The time includes loading and "Olah Semua Otomatis".
# Environment: BUILD (default build-bench), SCRATCH (default BUILD/scratch), RUNS (3).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000)

if [ ! -x "$build/nilara-gen" ] || [ ! -x "$build/nilara-cli" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-gen nilara-cli >/dev/null
    # The drawing helper exists where the desktop program is configured.
    cmake --build "$build" -j2 --target nilara-chart >/dev/null 2>&1 || true
fi
mkdir -p "$scratch"


# timed COMMAND...: prints "seconds peak_mb" of one whole process.
timed() {
    /usr/bin/time -f '%e %M' -o "$scratch/time.txt" "$@" >/dev/null
    awk '{printf "%s %.0f\n", $1, $2 / 1024}' "$scratch/time.txt"
}

printf '%-9s %-16s %10s %10s %10s\n' N what median_s peak_MB out_MB
for n in "${sizes[@]}"; do
    raw=$scratch/export-$n.nlr
    scored=$scratch/export-$n-scored.nlr
    [ -f "$raw" ] || "$build/nilara-gen" "$n" 100 5 "$raw" >/dev/null
    [ -f "$scored" ] || "$build/nilara-cli" rescore "$raw" -o "$scored"
    kinds=(workbook)
    [ -x "$build/nilara-chart" ] && kinds+=(option-plots-pdf report-pdf)
    for what in "${kinds[@]}"; do
        times=() peak=0
        for _ in $(seq "$runs"); do
            case $what in
                workbook) out=$scratch/export-$n.xlsx
                          read -r s mb < <(timed "$build/nilara-cli" export "$scored" -o "$out") ;;
                option-plots-pdf)
                          out=$scratch/options-$n.pdf
                          read -r s mb < <(timed "$build/nilara-cli" chart "$scored" --kind options -o "$out") ;;
                *)        out=$scratch/report-$n.pdf
                          read -r s mb < <(timed "$build/nilara-cli" report "$scored" --pdf "$out") ;;
            esac
            times+=("$s")
            [ "$mb" -gt "$peak" ] && peak=$mb
        done
        size=$(du -m "$out" | cut -f1)
        printf '%-9s %-16s %10s %10s %10s\n' "$n" "$what" \
            "$(printf '%s\n' "${times[@]}" | median)" "$peak" "$size"
    done
done
