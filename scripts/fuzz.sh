#!/usr/bin/env bash
# Fuzzes opening a project file for SECONDS (default 60):
#   scripts/fuzz.sh [SECONDS] [extra libFuzzer options...]
# Builds build-fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, seeds fuzz/corpus-work/ from tests/data/fuzz/
# and examples/, and saves every crash, timeout or out-of-memory input into
# tests/data/fuzz/, where the unit tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNILARA_BUILD_FUZZ=ON -DNILARA_BUILD_TESTS=OFF -DNILARA_BUILD_BENCH=OFF \
    -DNILARA_BUILD_GUI=OFF -DNILARA_SANITIZE=address,undefined > /dev/null
cmake --build build-fuzz -j 2 --target nilara_load_fuzz

corpus=fuzz/corpus-work
mkdir -p "$corpus"
for seed in tests/data/fuzz/*.nlr examples/*.nlr; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
done

# Findings land in tests/data/fuzz/ as crash-*, timeout-*, oom-* or leak-*;
# rename each to regress-<what>.nlr once understood.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
build-fuzz/nilara_load_fuzz "$corpus" \
    -dict=fuzz/nlr.dict \
    -max_total_time="$seconds" \
    -max_len=65536 \
    -rss_limit_mb=2048 \
    -malloc_limit_mb=512 \
    -timeout=10 \
    -print_final_stats=1 \
    -artifact_prefix=tests/data/fuzz/ \
    "$@"
