#!/usr/bin/env bash
# Fails when a file of a Qt-free layer includes a Qt header.
set -u
src=${1:?source directory}
hits=$(grep -rnE '#\s*include\s*[<"]Q[A-Za-z]*' "$src/core" "$src/storage" "$src/report" "$src/views" "$src/cli" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt header in a Qt-free layer:"
  echo "$hits"
  exit 1
fi
echo "Qt-free layers: no Qt include"
