#!/usr/bin/env bash
# Fails when a file includes from a layer above its own, or when a file of a
# Qt-free layer includes a Qt header. Layers, lowest first:
#   core < storage < import < report | export < workflow < views < render
#   < ui | cli | charttool < app
# (layers named together stand side by side and never include each other;
# render paints with Qt GUI, charttool is the helper that runs it).
set -u
src=${1:?source directory}
rank() {
  case $1 in
    core) echo 0 ;; storage) echo 1 ;; import) echo 2 ;; report | export) echo 3 ;; workflow) echo 4 ;;
    views) echo 5 ;; render) echo 6 ;; ui | cli | charttool) echo 7 ;; app) echo 8 ;; *) echo -1 ;;
  esac
}
qt_free="core storage import report export workflow views cli"
failures=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  own=$(rank "$layer")
  [ "$own" -ge 0 ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    included=$(sed -E 's/.*#\s*include\s*"([a-z]+)\/.*/\1/' <<< "$hit")
    other=$(rank "$included")
    if [ "$other" -gt "$own" ] || { [ "$other" -eq "$own" ] && [ "$included" != "$layer" ]; }; then
      echo "layer $layer includes from $included: $hit"
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '#\s*include\s*"[a-z]+/' "$dir")
  if [[ " $qt_free " == *" $layer "* ]]; then
    if hits=$(grep -rnE '#\s*include\s*[<"]Q[A-Za-z]*' "$dir"); then
      echo "Qt header in the Qt-free layer $layer:"
      echo "$hits"
      failures=$((failures + 1))
    fi
  fi
done
if [ "$failures" -gt 0 ]; then
  echo "layers: $failures violations"
  exit 1
fi
echo "layers: every include points downwards; the Qt-free layers include no Qt"
