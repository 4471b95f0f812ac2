#!/usr/bin/env bash
# The desktop integration files: each valid for its own checker, naming each
# other consistently, and the project file type recognised by name and, for a
# file that lost its extension, by its root element.
set -u
packaging=${1:?packaging}
examples=${2:?examples}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$packaging/nilara.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$packaging/org.nilara.Nilara.metainfo.xml" || fail "metainfo"
xmllint --noout "$packaging/nilara-mime.xml" || fail "MIME type file is not well-formed"

type=application/x-nilara-project
grep -qx "MimeType=$type;" "$packaging/nilara.desktop" || fail "desktop entry does not name $type"
grep -qx "Exec=nilara %f" "$packaging/nilara.desktop" || fail "desktop entry does not pass one file"
grep -q "<mime-type type=\"$type\">" "$packaging/nilara-mime.xml" || fail "MIME file does not define $type"
grep -q "<launchable type=\"desktop-id\">nilara.desktop</launchable>" \
  "$packaging/org.nilara.Nilara.metainfo.xml" || fail "metainfo does not launch nilara.desktop"

# A private MIME database from our type alone, asked through GIO.
mkdir -p "$work/share/mime/packages"
cp "$packaging/nilara-mime.xml" "$work/share/mime/packages/nilara.xml"
update-mime-database "$work/share/mime" 2> /dev/null || fail "update-mime-database"
cp "$examples/kelas-xa.nlr" "$work/kelas.nlr"
cp "$examples/kelas-xa.nlr" "$work/kelas-tanpa-akhiran"
printf '<?xml version="1.0"?>\n<NILARA file_version="4.0.1">\n</NILARA>\n' > "$work/baru"
printf '<?xml version="1.0"?><catatan>NILARA</catatan>\n' > "$work/lain"
content_type() {
  XDG_DATA_HOME="$work/share" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
for file in kelas.nlr kelas-tanpa-akhiran baru; do
  [ "$(content_type "$work/$file")" = "$type" ] || fail "$file is $(content_type "$work/$file"), not $type"
done
[ "$(content_type "$work/lain")" = "$type" ] && fail "other XML taken for a project"

[ "$failures" -eq 0 ] && echo "packaging metadata: all checks passed"
exit $((failures > 0))
