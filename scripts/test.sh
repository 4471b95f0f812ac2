#!/usr/bin/env bash
# Sets up, checks the house rules, builds and runs every test: in the normal
# build (build/, warnings as errors), in a build without the desktop program
# (build-headless/, so the headless parts never grow a Qt dependency), and
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/build.sh build -DNILARA_WERROR=ON
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/build.sh build-headless -DNILARA_BUILD_GUI=OFF -DNILARA_BUILD_BENCH=OFF -DNILARA_WERROR=ON
(cd build-headless && ctest --output-on-failure -j "$(nproc)")
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNILARA_SANITIZE=address,undefined -DNILARA_BUILD_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
    ctest --output-on-failure -j "$(nproc)")
