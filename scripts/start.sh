#!/usr/bin/env bash
# Sets up, builds and starts Nilara on the given project file (default: the
# example class). Until the desktop program exists this prints its report
# through nilara-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DNILARA_BUILD_TESTS=OFF -DNILARA_BUILD_BENCH=OFF
file=${1:-examples/kelas-xa.nlr}
if [ -x build/nilara ]; then
  exec build/nilara "$file"
fi
exec build/nilara-cli json "$file"
