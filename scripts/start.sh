#!/usr/bin/env bash
# Sets up, builds and starts Nilara on the given project file (default: the
# example class).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DNILARA_BUILD_TESTS=OFF -DNILARA_BUILD_BENCH=OFF
exec build/nilara "${1:-examples/kelas-xa.nlr}"
