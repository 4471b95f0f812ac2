#!/usr/bin/env bash
# The names nilara-cli takes come from its registries (presets, chart kinds,
# result windows); the README and the man page must name the same ones.
# Usage: registry_docs_test.sh NILARA_CLI README MANPAGE
set -u
cli=$1 readme=$2 man=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help=$("$cli" --help)
presets=$(sed -n 's/.*--preset \([a-z|]*\)\].*/\1/p' <<< "$help" | head -1)
kinds=$(sed -n 's/.*--kind \([a-z|]*\) .*/\1/p' <<< "$help" | head -1)
views=$(sed -n '/NAME is one of$/,/\.$/p' <<< "$help" | tail -n +2 | tr -d ' .\n' | tr ',' ' ')
[ -n "$presets" ] || fail "no presets in --help"
[ -n "$kinds" ] || fail "no chart kinds in --help"
[ "$(wc -w <<< "$views")" -ge 10 ] || fail "no window names in --help: $views"

grep -qF -- "--preset $presets]" "$readme" || fail "README: --preset $presets"
grep -qF -- "--kind $kinds " "$readme" || fail "README: --kind $kinds"
grep -qF -- "\\-\\-preset \" $presets," "$man" || fail "man page: --preset $presets"
grep -qF -- ".BR ${kinds//|/ | }" "$man" || fail "man page: --kind $kinds"
plain=$(sed 's/\\-/-/g' "$man")
for name in $views; do
  grep -qE "^\.BR $name( ,|,|$| )" <<< "$plain" || fail "man page: window $name"
done
# Each name is taken (the missing input fails later, nothing is written).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
for preset in ${presets//|/ }; do
  out=$("$cli" import no-such-file.csv -o x.nlr --preset "$preset" 2>&1)
  grep -q -- "--preset is one of" <<< "$out" && fail "preset $preset refused"
done

[ "$failures" -eq 0 ] && echo "registry docs: all checks passed"
[ "$failures" -eq 0 ]
