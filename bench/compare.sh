#!/usr/bin/env bash
# The national-scale figures in one run: bench/compare.sh [BIG]
#
# On the shared 1,000,000 x 100 x 5 answers (gen.py, turned into a project by
# csv2nlr_fast.py, under $PEER_DIR) it prints, as medians of whole processes:
#   - `nilara-bench all` against peer_numpy.py, run alternately PAIRS times,
#     with a check that both found the same mean, SD, split-half r,
#     Spearman-Brown and first item's difficulty (target: ratio >= 8); the
#     peer runs without OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE, and the BLAS
#     library it loads is named, with the kernel an OpenBLAS picked;
#   - `nilara-cli json` (every subject's row written out) against the
#     `nilara-bench all` median (target: within 1.3 times);
#   - load MB/s of the never-scored file and of the same file saved after
#     scoring (target: 500 MB/s), and the peak memory of load + scoring +
#     every analysis over the file's size (target: at most 1.5);
#   - the import of a teacher's 1,000,000 x 100 CSV (bench/gen_import.py):
#     nilara-import-bench's reading and coding (target: under 1 s);
#   - the desktop program (nilara-ui-bench from UI_BUILD, a build with the
#     desktop program; skipped when there is none) on 1,000,000 x 100 x 5 from
#     nilara-gen: the editor shown (target < 1.2 s), "Olah Semua Otomatis"
#     until the preview is painted (target < 4 s), the peak (target < 1 GB).
# Then on BIG x 100 x 5 (default 10000000, made by nilara-gen; 0 skips it)
# against 1,000,000 x 100 x 5 made the same way: `nilara-bench all` time
# ratio (target: at most 10.5), its peak over the file (target: at most 1.5),
# and that `nilara-cli report` runs through.
#
# Environment: BUILD (default build-bench, a Release build), UI_BUILD (default
# BUILD), SCRATCH (default BUILD/scratch), PAIRS (3), RUNS (3), PEER_DIR
# (default ../shared/bench beside the repository). Needs /usr/bin/time and
# /usr/bin/python3 with numpy and pandas (Debian python3-numpy python3-pandas).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/common.sh
. "$root/bench/common.sh"
build=${BUILD:-$root/build-bench}
scratch=${SCRATCH:-$build/scratch}
pairs=${PAIRS:-3}
runs=${RUNS:-3}
peer_dir=${PEER_DIR:-$root/../shared/bench}
ui_build=${UI_BUILD:-$build}
big=${1:-10000000}
n=1000000
items=100
options=5

if [ ! -x "$build/nilara-bench" ] || [ ! -x "$build/nilara-gen" ] || [ ! -x "$build/nilara-cli" ] ||
    [ ! -x "$build/nilara-import-bench" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF \
        -DNILARA_BUILD_GUI=OFF >/dev/null
    cmake --build "$build" -j2 --target nilara-gen nilara-bench nilara-cli nilara-import-bench \
        >/dev/null
fi
# The peer as a current numpy runs best here: without these two settings.
peer=(env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3)
mkdir -p "$scratch"
log=$scratch/compare.log
: >"$log"

# timed RESULT-FILE COMMAND...: appends "wall peak_kb" of one whole process.
timed() {
    local out=$1 start end
    shift
    start=$(now)
    /usr/bin/time -f '%M' -o "$scratch/time.txt" "$@" >/dev/null 2>>"$log"
    end=$(now)
    awk -v a="$start" -v b="$end" -v kb="$(cat "$scratch/time.txt")" \
        'BEGIN {print b - a, kb}' >>"$out"
}
# bench PHASE FILE COUNT: the median line figures of nilara-bench PHASE.
bench_median() {
    local phase=$1 file=$2 count=$3 i line walls=() peaks=() rates=()
    for ((i = 0; i < count; i++)); do
        line=$("$build/nilara-bench" "$phase" "$file" "$scratch/out.nlr" | head -n 1)
        echo "$phase $file $line" >>"$log"
        walls+=("$(field seconds "$line")")
        peaks+=("$(field peak_per_file "$line")")
        rates+=("$(field mb_per_s "$line")")
    done
    echo "$(printf '%s\n' "${walls[@]}" | median)" \
        "$(printf '%s\n' "${peaks[@]}" | maximum)" \
        "$(printf '%s\n' "${rates[@]}" | median)"
}

# The shared answers.
csv=$scratch/peer-$n.csv
key=$scratch/peer-$n.key.txt
project=$scratch/peer-$n.nlr
if [ ! -s "$project" ]; then
    /usr/bin/python3 "$peer_dir/gen.py" "$n" "$items" "$csv" --options "$options"
    /usr/bin/python3 "$peer_dir/csv2nlr_fast.py" "$csv" "$key" "$options" "$project"
fi

# Same answers: the peer's figures against the check line of nilara-bench.
"${peer[@]}" "$peer_dir/peer_numpy.py" "$csv" "$key" --options "$options" \
    --out "$scratch/peer.json" 2>>"$log"
blas=$("${peer[@]}" -c 'import numpy; numpy.ones((2, 2)) @ numpy.ones((2, 2)); print(open("/proc/self/maps").read())' |
    grep -o '/[^ ]*blas[^ ]*\.so[^ ]*' | sort -u | tr '\n' ' ')
echo "the peer's BLAS: ${blas:-none loaded}"
# The kernel an OpenBLAS picked for this processor (a reference BLAS has none).
kernel=$("${peer[@]}" - <<'EOF_KERNEL'
import ctypes, numpy
numpy.ones((2, 2)) @ numpy.ones((2, 2))
names = []
for path in sorted({l.split()[-1] for l in open("/proc/self/maps") if "blas" in l and ".so" in l}):
    try:
        corename = ctypes.CDLL(path).openblas_get_corename
    except (OSError, AttributeError):
        continue
    corename.restype = ctypes.c_char_p
    names.append(corename().decode())
print(" ".join(names) or "none (not an OpenBLAS)")
EOF_KERNEL
)
echo "the peer's BLAS kernel: $kernel"
check=$("$build/nilara-bench" all "$project" | sed -n 's/^check //p')
echo "check $check" >>"$log"
/usr/bin/python3 - "$scratch/peer.json" "$check" <<'EOF'
import json, sys
peer = json.load(open(sys.argv[1]))
ours = dict(kv.split("=") for kv in sys.argv[2].split())
pairs = [("mean", peer["mean"], "mean"), ("sd", peer["sd"], "sd"),
         ("split-half r", peer["split_half_r"], "r_half"),
         ("Spearman-Brown", peer["spearman_brown"], "reliability"),
         ("item 1 difficulty %", 100 * peer["p"][0], "p1")]
bad = [f"{name}: peer {p:.6f}, Nilara {ours[k]}" for name, p, k in pairs
       if abs(p - float(ours[k])) > 1e-3 * max(1.0, abs(p))]
print("same answers:", "yes" if not bad else "NO (" + "; ".join(bad) + ")")
EOF

a=$scratch/cmp.nilara b=$scratch/cmp.peer c=$scratch/cmp.json
: >"$a"
: >"$b"
: >"$c"
for ((i = 0; i < pairs; i++)); do
    timed "$a" "$build/nilara-bench" all "$project"
    timed "$b" "${peer[@]}" "$peer_dir/peer_numpy.py" "$csv" "$key" --options "$options"
    timed "$c" "$build/nilara-cli" json "$project"
done
wa=$(cut -d' ' -f1 "$a" | median)
wb=$(cut -d' ' -f1 "$b" | median)
wc=$(cut -d' ' -f1 "$c" | median)
mb=$(awk -v s="$(stat -c %s "$project")" 'BEGIN {print s / 1e6}')
printf '\n%s x %s x %s, %.1f MB; whole processes, medians of %s alternating runs\n' \
    "$n" "$items" "$options" "$mb" "$pairs"
printf '%-34s %9.3f s  peak %6.0f MiB\n' "nilara-bench all" "$wa" \
    "$(cut -d' ' -f2 "$a" | maximum | awk '{print $1 / 1024}')"
printf '%-34s %9.3f s  peak %6.0f MiB\n' "peer_numpy.py" "$wb" \
    "$(cut -d' ' -f2 "$b" | maximum | awk '{print $1 / 1024}')"
printf '%-34s %9.3f s  peak %6.0f MiB\n' "nilara-cli json" "$wc" \
    "$(cut -d' ' -f2 "$c" | maximum | awk '{print $1 / 1024}')"
printf '%-34s %9.2f    (target >= 8)\n' "peer / nilara-bench all" \
    "$(awk -v a="$wa" -v b="$wb" 'BEGIN {print b / a}')"
printf '%-34s %9.2f    (target <= 1.3)\n' "nilara-cli json / nilara-bench all" \
    "$(awk -v a="$wa" -v c="$wc" 'BEGIN {print c / a}')"

# Load speed, never scored and saved after scoring; peak of the whole job.
read -r _ _ rate_fresh < <(bench_median load "$project" "$runs")
"$build/nilara-bench" save "$project" "$scratch/scored-$n.nlr" >>"$log"
read -r _ _ rate_scored < <(bench_median load "$scratch/scored-$n.nlr" "$runs")
read -r all_s all_peak _ < <(bench_median all "$project" "$runs")
rm -f "$scratch/scored-$n.nlr" "$scratch/out.nlr"
printf '%-34s %9s MB/s (target >= 500)\n' "load, never scored" "$rate_fresh"
printf '%-34s %9s MB/s (target >= 500)\n' "load, saved after scoring" "$rate_scored"
printf '%-34s %9s      (target <= 1.5)\n' "peak / file, load+score+analyses" "$all_peak"

# The import of a teacher's sheet: reading the cells and coding the answers.
sheet=$scratch/import-$n.csv
[ -s "$sheet" ] || /usr/bin/python3 "$root/bench/gen_import.py" csv "$n" "$items" "$sheet"
imports=()
for ((i = 0; i < runs; i++)); do
    line=$("$build/nilara-import-bench" "$sheet" "$scratch/import-$n.nlr")
    echo "import $line" >>"$log"
    imports+=("$(field import_s "$line")")
done
rm -f "$scratch/import-$n.nlr"
printf '%-34s %9.3f s  (target < 1)\n' "import of a $n x $items CSV" \
    "$(printf '%s\n' "${imports[@]}" | median)"

small_file=$scratch/gen-$n.nlr
[ -s "$small_file" ] || "$build/nilara-gen" "$n" "$items" "$options" "$small_file"
# The desktop program: the editor shown, Olah Semua's preview, the peak.
if [ -x "$ui_build/nilara-ui-bench" ]; then
    line=$(QT_QPA_PLATFORM=offscreen "$ui_build/nilara-ui-bench" "$small_file" "$runs" 2>>"$log" |
        grep '^median')
    echo "ui $line" >>"$log"
    printf '%-34s %9s s  (target < 1.2)\n' "desktop: editor shown" "$(field open_s "$line")"
    printf '%-34s %9s s  (target < 4)\n' "desktop: Olah Semua's preview" "$(field olah_s "$line")"
    printf '%-34s %9s MB (target < 1000)\n' "desktop: peak" "$(field peak_mb "$line")"
else
    echo "desktop: no nilara-ui-bench in $ui_build (set UI_BUILD to a build with the desktop program)"
fi

[ "$big" -gt 0 ] || exit 0
big_file=$scratch/gen-$big.nlr
[ -s "$big_file" ] || "$build/nilara-gen" "$big" "$items" "$options" "$big_file"
read -r small_s small_peak _ < <(bench_median all "$small_file" "$runs")
read -r big_s big_peak _ < <(bench_median all "$big_file" 1)
report_rc=0
report_lines=$("$build/nilara-cli" report "$big_file" 2>>"$log" | wc -l) || report_rc=$?
printf '\n%s x %s x %s (nilara-gen), %.0f MB, against %s (one run of the big one)\n' "$big" \
    "$items" "$options" "$(awk -v s="$(stat -c %s "$big_file")" 'BEGIN {print s / 1e6}')" "$n"
printf '%-34s %9.3f s  (%s: %.3f s)\n' "nilara-bench all" "$big_s" "$n" "$small_s"
printf '%-34s %9.2f    (target <= 10.5)\n' "time ratio" \
    "$(awk -v a="$small_s" -v b="$big_s" 'BEGIN {print b / a}')"
printf '%-34s %9s      (%s: %s; target <= 1.5)\n' "peak / file" "$big_peak" "$n" "$small_peak"
printf '%-34s %9s      (exit %s)\n' "nilara-cli report lines" "$report_lines" "$report_rc"
echo "Every figure line is in $log."
