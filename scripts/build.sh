#!/usr/bin/env bash
# Configures and builds into DIR (default build/) with any extra CMake options.
# Release, as the package is built, so the test run sees every warning the
# package build would stop on (GCC warns about more at -O3).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
cmake --build "$dir" -j "$(nproc)"
