#!/usr/bin/env bash
# nilara-cli --version: the version of the source on standard output, and
# listed in the usage text.
set -u
cli=${1:?nilara-cli}
version=${2:?version}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$cli" --version 2> /dev/null) || fail "--version exits $?"
[ "$out" = "nilara-cli $version" ] || fail "--version printed '$out'"
"$cli" --version extra > /dev/null 2>&1
[ $? -eq 2 ] || fail "--version with an argument is not a usage error"
"$cli" --help | grep -q "^  --version " || fail "--help does not list --version"

[ "$failures" -eq 0 ] && echo "version: all checks passed"
exit $((failures > 0))
