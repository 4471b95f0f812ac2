#!/usr/bin/env bash
# Fuzzes the import module for SECONDS (default 60):
#   scripts/fuzz-import.sh delimited|layout [SECONDS] [extra libFuzzer options...]
# Builds build-fuzz/ as scripts/fuzz.sh does, seeds fuzz/corpus-<target>/
# from tests/data/import/ and tests/data/import-fuzz/<target>/, and saves
# every crash, timeout or out-of-memory input into
# tests/data/import-fuzz/<target>/, where the unit tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?delimited or layout}
shift
seconds=${1:-60}
shift || true
case $target in delimited | layout) ;; *) echo "unknown target: $target" >&2; exit 2 ;; esac

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNILARA_BUILD_FUZZ=ON -DNILARA_BUILD_TESTS=OFF -DNILARA_BUILD_BENCH=OFF \
    -DNILARA_BUILD_GUI=OFF -DNILARA_SANITIZE=address,undefined > /dev/null
cmake --build build-fuzz -j 2 --target "nilara_${target}_fuzz"

corpus=fuzz/corpus-$target
findings=tests/data/import-fuzz/$target
mkdir -p "$corpus" "$findings"
for seed in tests/data/import/*.csv tests/data/import/*.tsv tests/data/import/*.txt "$findings"/*; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
done

# Rename each finding to regress-<what> once understood.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
"build-fuzz/nilara_${target}_fuzz" "$corpus" \
    -max_total_time="$seconds" \
    -max_len=16384 \
    -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 \
    -timeout=10 \
    -print_final_stats=1 \
    -artifact_prefix="$findings/" \
    "$@"
