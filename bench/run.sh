#!/usr/bin/env bash
# Runs the benchmark: bench/run.sh [N...]   (default: 10000 100000 1000000)
#
# For every N it generates a project of N subjects x 100 items x 5 options,
# runs each phase of nilara-bench RUNS times (RUNS_BIG times from 1,000,000
# subjects on) in separate processes and prints the medians. For N = 100000
# and 1000000 it then compares the whole job (load, score, six analyses) with
# the pandas + numpy script under $PEER_DIR on the same answers, A B A B.
#
# Environment: BUILD (build directory, default build-bench), SCRATCH (default
# BUILD/scratch), RUNS (5), RUNS_BIG (3), PAIRS (3), PEER_DIR (the shared
# folder beside the repository: ../shared/bench). Needs /usr/bin/time; the comparison needs
# /usr/bin/python3 with numpy and pandas.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
runs=${RUNS:-5}
runs_big=${RUNS_BIG:-3}
pairs=${PAIRS:-3}
peer_dir=${PEER_DIR:-$root/../shared/bench}
items=100
options=5
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)

if [ ! -x "$build/nilara-bench" ] || [ ! -x "$build/nilara-gen" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-gen nilara-bench >/dev/null
fi
mkdir -p "$scratch"
log=$scratch/run.log
: >"$log"


# row N LABEL PHASE FILE COUNT: runs one phase COUNT times and prints its medians.
row() {
    local n=$1 label=$2 phase=$3 file=$4 count=$5 line rate i
    local walls=() cpus=() rates=() peaks=() ratios=()
    for ((i = 0; i < count; i++)); do
        line=$("$build/nilara-bench" "$phase" "$file" "$scratch/out-$n.nlr" | head -n 1)
        echo "N=$n $label $line" >>"$log"
        walls+=("$(field seconds "$line")")
        cpus+=("$(field cpu "$line")")
        rates+=("$(field mb_per_s "$line")")
        peaks+=("$(field peak_mb "$line")")
        ratios+=("$(field peak_per_file "$line")")
    done
    rate=-
    [ -z "${rates[0]}" ] || rate=$(printf '%s\n' "${rates[@]}" | median)
    printf '%-9s %-12s %8s %9.3f %9.3f %8s %9s %9s\n' "$n" "$label" "$(field file_mb "$line")" \
        "$(printf '%s\n' "${walls[@]}" | median)" "$(printf '%s\n' "${cpus[@]}" | median)" \
        "$rate" "$(printf '%s\n' "${peaks[@]}" | maximum)" \
        "$(printf '%s\n' "${ratios[@]}" | maximum)"
}

printf '%-9s %-12s %8s %9s %9s %8s %9s %9s\n' \
    N phase "file MB" "median s" "cpu s" "MB/s" "peak MB" "peak/file"
for n in "${sizes[@]}"; do
    project=$scratch/gen-$n.nlr
    [ -s "$project" ] || "$build/nilara-gen" "$n" "$items" "$options" "$project"
    count=$runs
    [ "$n" -lt 1000000 ] || count=$runs_big
    for phase in load score analyses stats rasch save; do
        row "$n" "$phase" "$phase" "$project" "$count"
    done
    # The file just saved holds the scores too, as a user's project usually does.
    mv "$scratch/out-$n.nlr" "$scratch/scored-$n.nlr"
    row "$n" "load scored" load "$scratch/scored-$n.nlr" "$count"
    rm -f "$scratch/scored-$n.nlr" "$scratch/out-$n.nlr"
done
echo "MB = 10^6 bytes; cpu = the process's CPU time in the timed section. MB/s: of the file"
echo "read (load) or written (save, scores included). peak/file: peak RSS over the size of the"
echo "file loaded; every phase after load includes the load's peak."

# The whole job against the peer script, on the same answers.
compare=()
for n in "${sizes[@]}"; do
    [ "$n" != 100000 ] && [ "$n" != 1000000 ] || compare+=("$n")
done
[ ${#compare[@]} -gt 0 ] || exit 0
if ! /usr/bin/python3 -c 'import numpy, pandas' 2>/dev/null; then
    echo "comparison skipped: /usr/bin/python3 lacks numpy or pandas" >&2
    exit 0
fi

# timed RESULT-FILE COMMAND...: appends "wall peak_kb" of one whole process.
timed() {
    local out=$1 start end
    shift
    start=$(now)
    /usr/bin/time -f '%M' -o "$scratch/time.txt" "$@" >>"$log" 2>&1
    end=$(now)
    awk -v a="$start" -v b="$end" -v kb="$(cat "$scratch/time.txt")" \
        'BEGIN {print b - a, kb}' >>"$out"
}

echo
printf '%-9s %12s %12s %12s %12s %14s\n' N "Nilara s" "peer s" "Nilara MiB" "peer MiB" "peer/Nilara"
for n in "${compare[@]}"; do
    csv=$scratch/peer-$n.csv
    key=$scratch/peer-$n.key.txt
    project=$scratch/peer-$n.nlr
    if [ ! -s "$project" ]; then
        /usr/bin/python3 "$peer_dir/gen.py" "$n" "$items" "$csv" --options "$options"
        /usr/bin/python3 "$peer_dir/csv2nlr_fast.py" "$csv" "$key" "$options" "$project"
    fi
    # The converted file must load and score like any other project.
    "$build/nilara-bench" all "$project" >>"$log"
    a=$scratch/pair-$n.nilara b=$scratch/pair-$n.peer
    : >"$a"
    : >"$b"
    for ((i = 0; i < pairs; i++)); do
        timed "$a" "$build/nilara-bench" all "$project"
        timed "$b" /usr/bin/python3 "$peer_dir/peer_numpy.py" "$csv" "$key" --options "$options"
    done
    wa=$(cut -d' ' -f1 "$a" | median)
    wb=$(cut -d' ' -f1 "$b" | median)
    printf '%-9s %12.3f %12.3f %12.0f %12.0f %14.2f\n' "$n" "$wa" "$wb" \
        "$(cut -d' ' -f2 "$a" | maximum | awk '{print $1 / 1024}')" \
        "$(cut -d' ' -f2 "$b" | maximum | awk '{print $1 / 1024}')" \
        "$(awk -v a="$wa" -v b="$wb" 'BEGIN {print b / a}')"
done
echo "Whole processes, wall-clock medians of $pairs alternating pairs; MiB = peak RSS."
echo "Every figure line is in $log."
