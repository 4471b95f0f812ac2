# What the file-system tests share: a scratch folder removed at exit (with a
# tmpfs a case mounted there), failures and skipped cases counted, and a
# snapshot of a folder to tell whether anything in it changed.
# Sourced by fs_test.sh and output_test.sh.
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2> /dev/null
  chmod -R u+w "$work" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
failures=0
skipped=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "skip: $*"; skipped=$((skipped + 1)); }

# Everything about the files under a folder: names, types, modes, owners,
# link counts, sizes, link targets and contents.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %U %G %n %s %l\n' | sort &&
    find . -type f -exec md5sum {} + | sort -k 2)
}
