#!/usr/bin/env bash
# Builds the Debian package: a Release build of the two programs in
# build-package/, then CPack, which computes the dependencies from the
# binaries with dpkg-shlibdeps. The .deb lands in the repository root:
#   scripts/package.sh && sudo apt install ./nilara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DNILARA_BUILD_TESTS=OFF \
    -DNILARA_BUILD_BENCH=OFF -DNILARA_WERROR=ON > /dev/null
cmake --build build-package -j "$(nproc)"
rm -rf build-package/packages
(cd build-package && cpack -G DEB -B "$PWD/packages" > /dev/null)
cp -v build-package/packages/nilara_*.deb .
