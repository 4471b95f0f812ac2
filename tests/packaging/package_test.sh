#!/usr/bin/env bash
# The Debian package made from this build: its file list, its control
# fields, and the programs run from a root it was unpacked into.
set -u
build=${1:?build directory}
examples=${2:?examples}
version=${3:?version}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
}
deb=$work/out/nilara_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$work/out"; exit 1; }

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort > "$work/files"
sort > "$work/expected" <<'LIST'
./usr/bin/nilara
./usr/bin/nilara-cli
./usr/libexec/nilara/nilara-chart
./usr/share/applications/nilara.desktop
./usr/share/icons/hicolor/128x128/apps/nilara.png
./usr/share/icons/hicolor/16x16/apps/nilara.png
./usr/share/icons/hicolor/24x24/apps/nilara.png
./usr/share/icons/hicolor/256x256/apps/nilara.png
./usr/share/icons/hicolor/32x32/apps/nilara.png
./usr/share/icons/hicolor/48x48/apps/nilara.png
./usr/share/icons/hicolor/64x64/apps/nilara.png
./usr/share/icons/hicolor/scalable/apps/nilara.svg
./usr/share/man/man1/nilara-cli.1.gz
./usr/share/man/man1/nilara.1.gz
./usr/share/metainfo/org.nilara.Nilara.metainfo.xml
./usr/share/mime/packages/nilara.xml
LIST
diff "$work/expected" "$work/files" || fail "file list differs (expected < > packaged)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nilara ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
for dependency in qt6-qpa-plugins libqt6widgets6 libpugixml1v5 libzip4 libc6; do
  field Depends | grep -q "\b$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
field Description | grep -q "^ The package holds the desktop program" || fail "long description missing"

# The PNG icons are the sizes their folders say.
dpkg -x "$deb" "$work/root" || fail "dpkg -x"
for png in "$work"/root/usr/share/icons/hicolor/*x*/apps/nilara.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not $size: $(file -b "$png")"
done
zcat "$work/root/usr/share/man/man1/nilara-cli.1.gz" | grep -q '^\.TH NILARA-CLI 1' || fail "man page"

# The unpacked programs run.
[ "$("$work/root/usr/bin/nilara-cli" --version)" = "nilara-cli $version" ] || fail "nilara-cli --version"
[ "$("$work/root/usr/bin/nilara" --version)" = "nilara $version" ] || fail "nilara --version"
LC_ALL=C "$work/root/usr/bin/nilara-cli" report "$examples/kelas-xa.nlr" > "$work/installed.txt" ||
  fail "installed nilara-cli report"
LC_ALL=C "$build/nilara-cli" report "$examples/kelas-xa.nlr" > "$work/built.txt"
[ -s "$work/installed.txt" ] && cmp -s "$work/built.txt" "$work/installed.txt" ||
  fail "the installed report differs from the build's"

# The installed nilara-cli finds its drawing helper.
LC_ALL=C "$work/root/usr/bin/nilara-cli" chart "$examples/kelas-xa.nlr" --kind histogram \
  -o "$work/histogram.png" > "$work/chart.log" 2>&1 || fail "installed nilara-cli chart: $(cat "$work/chart.log")"
file "$work/histogram.png" 2>/dev/null | grep -q "PNG image data" || fail "installed chart is no PNG"

[ "$failures" -eq 0 ] && echo "package: all checks passed"
exit $((failures > 0))
