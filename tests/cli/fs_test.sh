#!/usr/bin/env bash
# nilara-cli against the file system: each case checks the message, the exit
# status and that nothing on disk changed (or, for the saves that must work,
# that exactly the right file changed and nothing was left behind). Cases the
# machine cannot set up (mknod, tmpfs, another user) are skipped.
set -u
cli=${1:?nilara-cli}
examples=${2:?examples}
reports=${3:?tests/data/reports}
# shellcheck source=tests/cli/fs_common.sh
. "$(dirname "$0")/fs_common.sh"

# case NAME DIR EXPECTED-STATUS EXPECTED-STDERR COMMAND...: DIR must not change.
refused() {
  local name=$1 dir=$2 status=$3 message=$4; shift 4
  local before; before=$(snapshot "$dir")
  timeout 20 "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status ($(head -c 300 "$work/err"))"
  [ "$(cat "$work/err")" = "$message" ] || fail "$name: message
  got:      $(cat "$work/err")
  expected: $message"
  [ "$(snapshot "$dir")" = "$before" ] || fail "$name: the folder changed
$(diff <(echo "$before") <(snapshot "$dir") | head -20)"
}

# A prefix that runs a command as an ordinary user where this script runs as root.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

fresh() {  # a new folder with the example project as p.nlr
  local dir; dir=$(mktemp -d "$work/case.XXXXXX")
  chmod 755 "$dir"
  cp "$examples/kelas-xa.nlr" "$dir/p.nlr"
  echo "$dir"
}

# --- A symbolic link: the file it names is saved, in its own folder.
d=$(fresh); mkdir "$d/real" "$d/links"; mv "$d/p.nlr" "$d/real/p.nlr"
ln -s ../real/p.nlr "$d/links/l.nlr"
"$cli" rescore "$d/links/l.nlr" --weights 4,-1 2> "$work/err" || fail "symlink: $(cat "$work/err")"
[ -L "$d/links/l.nlr" ] || fail "symlink: the link was replaced by a file"
grep -q "<BobotBetul>4</BobotBetul>" "$d/real/p.nlr" || fail "symlink: the real project was not updated"
[ "$(ls -A "$d/real") $(ls -A "$d/links")" = "p.nlr l.nlr" ] || fail "symlink: stray files: $(ls -A "$d"/*)"

# --- Targets that are not regular files are refused before anything is written.
d=$(fresh)
if mknod "$d/dev.nlr" c 1 3 2> /dev/null; then
  refused "device node as target" "$d" 1 "\"$d/dev.nlr\" bukan berkas biasa, melainkan perangkat karakter." \
    "$cli" rescore "$d/p.nlr" -o "$d/dev.nlr"
  refused "device node as input" "$d" 1 "\"$d/dev.nlr\" bukan berkas biasa, melainkan perangkat karakter." \
    "$cli" json "$d/dev.nlr"
else
  skip "mknod not permitted"
fi
mkfifo "$d/fifo.nlr"
refused "FIFO as target" "$d" 1 "\"$d/fifo.nlr\" bukan berkas biasa, melainkan FIFO (pipa bernama)" \
  "$cli" rescore "$d/p.nlr" -o "$d/fifo.nlr"
# Reading a FIFO used to block for ever in open.
refused "FIFO as input" "$d" 1 "\"$d/fifo.nlr\" bukan berkas biasa, melainkan FIFO (pipa bernama)" \
  "$cli" json "$d/fifo.nlr"
refused "FIFO through a link as target" "$d" 1 \
  "\"$d/link.nlr\" bukan berkas biasa, melainkan FIFO (pipa bernama)" \
  sh -c "ln -sf fifo.nlr '$d/link.nlr' && '$cli' rescore '$d/p.nlr' -o '$d/link.nlr'; s=\$?; rm '$d/link.nlr'; exit \$s"
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' "$d/sock.nlr"
refused "socket as target" "$d" 1 "\"$d/sock.nlr\" bukan berkas biasa, melainkan soket." \
  "$cli" rescore "$d/p.nlr" -o "$d/sock.nlr"
refused "/dev/zero as input" "$d" 1 "\"/dev/zero\" bukan berkas biasa, melainkan perangkat karakter." \
  "$cli" json /dev/zero
mkdir "$d/folder.nlr"
refused "folder as target" "$d" 1 "Cannot create file \"$d/folder.nlr\". Is a directory." \
  "$cli" rescore "$d/p.nlr" -o "$d/folder.nlr"

# --- Write protection is kept, as an editor keeps it, for root as well.
d=$(fresh); chmod 444 "$d/p.nlr"
refused "read-only project" "$d" 1 "Cannot create file \"$d/p.nlr\". Permission denied." \
  "$cli" rescore "$d/p.nlr" --weights 4,-1
d=$(fresh); chmod 644 "$d/p.nlr"
if [ "$(id -u)" -eq 0 ]; then
  refused "another user's project" "$d" 1 "Cannot create file \"$d/p.nlr\". Permission denied." \
    "${as_user[@]}" "$cli" rescore "$d/p.nlr" --weights 4,-1
fi
d=$(fresh); chmod 666 "$d/p.nlr"; chmod 555 "$d"
if [ "$(id -u)" -ne 0 ] || setpriv --reuid=65534 --regid=65534 --clear-groups true 2> /dev/null; then
  refused "folder without write permission" "$d" 1 "Cannot create file \"$d/p.nlr\". Permission denied." \
    "${as_user[@]}" "$cli" rescore "$d/p.nlr" --weights 4,-1
else
  skip "no other user to run as"
fi
chmod 755 "$d"

# --- Several hard links: refused rather than split from the other names.
d=$(fresh); ln "$d/p.nlr" "$d/q.nlr"
refused "hard-linked project" "$d" 1 \
  "Berkas \"$d/p.nlr\" punya 2 nama (hard link); menyimpan akan memisahkannya dari nama yang lain. Simpan dengan nama lain." \
  "$cli" rescore "$d/p.nlr" --weights 4,-1

# --- Owner, group and mode survive a save by root.
d=$(fresh); chmod 640 "$d/p.nlr"
if [ "$(id -u)" -eq 0 ] && chown 1234:2345 "$d/p.nlr" 2> /dev/null; then
  "$cli" rescore "$d/p.nlr" --weights 4,-1 2> "$work/err" || fail "owner: $(cat "$work/err")"
  [ "$(stat -c '%u:%g %a' "$d/p.nlr")" = "1234:2345 640" ] ||
    fail "owner, group or mode lost: $(stat -c '%u:%g %a' "$d/p.nlr")"
  grep -q "<BobotBetul>4</BobotBetul>" "$d/p.nlr" || fail "owner: not saved"
else
  skip "chown needs root"
fi

# --- A name at the 255-byte limit saves, and no temporary is left.
d=$(fresh); long=$(printf 'n%.0s' $(seq 251)).nlr
"$cli" rescore "$d/p.nlr" -o "$d/$long" 2> "$work/err" || fail "long name: $(cat "$work/err")"
[ "$(ls -A "$d" | sort | tr '\n' ' ')" = "$long p.nlr " ] || fail "long name: $(ls -A "$d")"

# --- A kill during a save leaves the old project and nothing else: a project
# of 40,000 subjects takes long enough to be killed at several points.
d=$(fresh)
python3 - "$d/p.nlr" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
rows = re.search(r"<Jawaban><JumItem>40</JumItem>(.*?)</Jawaban>", text).group(1)
text = text.replace(rows, rows * 1000, 1)
text = text.replace("<JumSubyek>40</JumSubyek>", "<JumSubyek>40000</JumSubyek>", 1)
text = text.replace("<Jawaban><JumItem>40</JumItem>", "<Jawaban><JumItem>40000</JumItem>", 1)
open(path, "w", encoding="utf-8").write(text)
PY
for delay in 0.02 0.05 0.1 0.15 0.2 0.3 0.5; do
  (timeout -s KILL "$delay" "$cli" rescore "$d/p.nlr" --weights 4,-1) > /dev/null 2>&1
done
[ "$(ls -A "$d")" = "p.nlr" ] || fail "kill: stray files: $(ls -A "$d")"
"$cli" json "$d/p.nlr" > /dev/null 2>&1 || fail "kill: the project no longer loads"

# --- A full disk: the project and the report file stay exactly as they were.
d=$(mktemp -d "$work/tmpfs.XXXXXX")
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$d" 2> /dev/null; then
  mounted=$d
  cp "$examples/kelas-xa.nlr" "$d/p.nlr"
  printf 'vorher\r\n' > "$d/laporan.txt"
  # Fill what is left but a little.
  head -c 100000 /dev/zero > "$d/filler" 2> /dev/null
  truncate -s -2048 "$d/filler"
  refused "full disk, save" "$d" 1 "Cannot write file \"$d/p.nlr\". No space left on device." \
    "$cli" rescore "$d/p.nlr" --weights 4,-1
  refused "full disk, report appended" "$d" 1 "I/O error 28 (No space left on device)" \
    "$cli" report "$reports/enam-subyek.nlr" --output "$d/laporan.txt"
  refused "full disk, new report" "$d" 1 "I/O error 28 (No space left on device)" \
    "$cli" report "$reports/enam-subyek.nlr" --output "$d/baru.txt"
  umount "$d" && mounted=""
else
  skip "no tmpfs could be mounted"
fi

if [ "$failures" -eq 0 ]; then echo "file system cases: all passed ($skipped skipped)"; exit 0; fi
echo "file system cases: $failures failed"; exit 1
