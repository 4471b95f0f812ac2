#!/usr/bin/env bash
# Every file nilara-cli writes, against the targets it must not replace: each
# kind of target (a device node, a link to one, a FIFO, a socket, a folder, a
# write-protected file, a hard-linked file, the file being read, a link to it)
# through every output option, with its message, exit status 1 and nothing in
# the folder changed. Then what every output keeps when it succeeds, import's
# two outputs together, a full disk, a killed export, nilara-chart's failures
# and a helper whose parent is killed. Cases the machine cannot set up
# (mknod, tmpfs, another user) are skipped.
set -u
cli=${1:?nilara-cli}
data=${2:?tests/data}
examples=${3:?examples}  # a project large enough to kill an export in the middle
# shellcheck source=tests/cli/fs_common.sh
. "$(dirname "$0")/fs_common.sh"
project="$data/stats/kunci-salah.nlr"
forms="$data/import/forms.csv"
helper="$(dirname "$cli")/nilara-chart"
[ -x "$helper" ] && have_helper=1 || have_helper=0

# The output commands: name, the target's extension, what is read (project or
# forms), the format of a reason-carrying error (target, reason), whether the
# message gets the closing full stop (nilara-chart prints its own without),
# and the arguments with IN and OUT standing for the input and the target.
commands=(
  "rescore|nlr|project|Cannot create file \"%s\". %s|.|rescore IN -o OUT"
  "stats|txt|project|Cannot create file \"%s\". %s|.|stats IN --output OUT"
  "export-xlsx|xlsx|project|Cannot create file \"%s\". %s|.|export IN -o OUT"
  "export-csv|csv|project|Cannot create file \"%s\". %s|.|export IN --table skor -o OUT"
  "import|nlr|forms|Cannot create file \"%s\". %s|.|import IN --preset forms -o OUT"
  "mapping|csv|forms|Cannot create file \"%s\". %s|.|import IN --preset forms -o DIR/baru.nlr --mapping OUT"
  "report-pdf|pdf|project|Laporan \"%s\" tidak dapat disimpan: %s||report IN --pdf OUT"
  "chart-png|png|project|Gambar \"%s\" tidak dapat disimpan: %s||chart IN --kind dd -o OUT"
  "chart-svg|svg|project|Gambar \"%s\" tidak dapat disimpan: %s||chart IN --kind histogram -o OUT"
  "chart-pdf|pdf|project|Gambar \"%s\" tidak dapat disimpan: %s||chart IN --kind options -o OUT"
)

# run DIR IN OUT ARGS: the command with its placeholders filled, stdout and
# stderr kept; no XDG_RUNTIME_DIR, as under cron or su.
run() {
  local dir=$1 in=$2 out=$3 args=$4 words=() word
  for word in $args; do
    # Whole words only: a mktemp name may itself hold "IN", "OUT" or "DIR".
    case $word in
      IN) word=$in ;;
      OUT) word=$out ;;
      DIR/*) word=$dir/${word#DIR/} ;;
    esac
    words+=("$word")
  done
  env -u XDG_RUNTIME_DIR timeout 60 "$cli" "${words[@]}" > "$work/out" 2> "$work/err"
}

# refused NAME DIR MESSAGE IN OUT ARGS: status 1, exactly MESSAGE, DIR unchanged.
refused() {
  local name=$1 dir=$2 message=$3; shift 3
  local before; before=$(snapshot "$dir")
  run "$dir" "$@"
  local got=$?
  [ "$got" -eq 1 ] || fail "$name: exit $got, expected 1 ($(head -c 300 "$work/err"))"
  [ "$(cat "$work/err")" = "$message" ] || fail "$name: message
  got:      $(cat "$work/err")
  expected: $message"
  [ "$(snapshot "$dir")" = "$before" ] || fail "$name: the folder changed
$(diff <(echo "$before") <(snapshot "$dir") | head -20)"
}

fresh() {  # a new folder holding the inputs
  local dir; dir=$(mktemp -d "$work/case.XXXXXX")
  chmod 755 "$dir"
  cp "$project" "$dir/p.nlr"
  cp "$forms" "$dir/forms.csv"
  echo "$dir"
}

can_mknod=1
probe=$(fresh)
mknod "$probe/dev" c 1 3 2> /dev/null || { can_mknod=0; skip "mknod not permitted"; }

for entry in "${commands[@]}"; do
  IFS='|' read -r name ext reads reason stop args <<< "$entry"
  if [ "$have_helper" = 0 ] && [[ $name == chart-* || $name == report-pdf ]]; then continue; fi
  d=$(fresh)
  [ "$reads" = project ] && in="$d/p.nlr" || in="$d/forms.csv"
  kinds=(fifo socket folder read-only hard-link)
  [ "$can_mknod" = 1 ] && kinds+=(device device-link)
  # Rescoring a project in place is what rescore is for.
  [ "$name" != rescore ] && kinds+=(input input-link)
  # report --pdf refuses its own project before it runs nilara-chart.
  same_stop=$stop
  [ "$name" = report-pdf ] && same_stop=.
  for kind in "${kinds[@]}"; do
    d=$(fresh)
    [ "$reads" = project ] && in="$d/p.nlr" || in="$d/forms.csv"
    out="$d/t.$ext"
    case $kind in
      device) mknod "$out" c 1 3
        message="\"$out\" bukan berkas biasa, melainkan perangkat karakter$stop" ;;
      device-link) mknod "$d/dev" c 1 3; ln -s dev "$out"
        message="\"$out\" bukan berkas biasa, melainkan perangkat karakter$stop" ;;
      fifo) mkfifo "$out"
        message="\"$out\" bukan berkas biasa, melainkan FIFO (pipa bernama)" ;;
      socket) python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$out"
        message="\"$out\" bukan berkas biasa, melainkan soket$stop" ;;
      folder) mkdir "$out"
        # shellcheck disable=SC2059
        message="$(printf "$reason" "$out" "Is a directory")$stop" ;;
      read-only) echo lama > "$out"; chmod 444 "$out"
        # shellcheck disable=SC2059
        message="$(printf "$reason" "$out" "Permission denied")$stop" ;;
      hard-link) echo lama > "$out"; ln "$out" "$d/nama-lain"
        message="Berkas \"$out\" punya 2 nama (hard link); menyimpan akan memisahkannya dari nama yang lain. Simpan dengan nama lain$stop" ;;
      input) mv "$in" "$out"; in=$out
        message="Berkas \"$out\" adalah berkas \"$in\" yang sedang dibaca; menyimpan ke sana akan menimpanya. Simpan dengan nama lain$same_stop" ;;
      input-link) ln -s "$(basename "$in")" "$out"
        message="Berkas \"$out\" adalah berkas \"$in\" yang sedang dibaca; menyimpan ke sana akan menimpanya. Simpan dengan nama lain$same_stop" ;;
    esac
    refused "$name into a $kind" "$d" "$message" "$in" "$out" "$args"
  done
done

# report --output appends (to a device or a FIFO too, as "Cetak ke file"
# does), but never to the project it reports on.
d=$(fresh)
refused "report --output into its project" "$d" \
  "Berkas \"$d/p.nlr\" adalah berkas \"$d/p.nlr\" yang sedang dibaca; menyimpan ke sana akan menimpanya. Simpan dengan nama lain." \
  "$d/p.nlr" "$d/p.nlr" "report IN --output OUT"
# import's outputs: the key file is read too, and the project and the mapping
# cannot be one file.
d=$(fresh); cp "$d/forms.csv" "$d/kunci.csv"
refused "import over its key file" "$d" \
  "Berkas \"$d/kunci.csv\" adalah berkas \"$d/kunci.csv\" yang sedang dibaca; menyimpan ke sana akan menimpanya. Simpan dengan nama lain." \
  "$d/forms.csv" "$d/kunci.csv" "import IN --preset forms --key-file OUT -o OUT"
refused "import's project and mapping as one file" "$d" \
  "Berkas \"$d/baru.nlr\" dan \"$d/baru.nlr\" adalah berkas yang sama; simpan salah satunya dengan nama lain." \
  "$d/forms.csv" "$d/baru.nlr" "import IN --preset forms -o OUT --mapping OUT"

# --- A successful output replaces the file a link names, keeps its mode (and,
# for root, its owner), leaves nothing else behind and says nothing.
for entry in "${commands[@]}"; do
  IFS='|' read -r name ext reads reason stop args <<< "$entry"
  if [ "$have_helper" = 0 ] && [[ $name == chart-* || $name == report-pdf ]]; then continue; fi
  d=$(fresh)
  [ "$reads" = project ] && in="$d/p.nlr" || in="$d/forms.csv"
  mkdir "$d/real"
  echo lama > "$d/real/t.$ext"
  chmod 640 "$d/real/t.$ext"
  owner=$(stat -c %u:%g "$d/real/t.$ext")
  [ "$(id -u)" -eq 0 ] && chown 1234:2345 "$d/real/t.$ext" && owner=1234:2345
  ln -s real/t.$ext "$d/t.$ext"
  before=$(ls -A "$d" "$d/real")
  run "$d" "$in" "$d/t.$ext" "$args"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: exit $status ($(head -c 300 "$work/err"))"
  # import reports what it found on standard error.
  [[ $name == import || $name == mapping ]] || [ ! -s "$work/err" ] ||
    fail "$name: says on standard error: $(head -c 300 "$work/err")"
  [ -L "$d/t.$ext" ] || fail "$name: the link was replaced"
  printf 'lama\n' | cmp -s - "$d/real/t.$ext" && fail "$name: the linked file was not written"
  [ "$(stat -c '%a %u:%g' "$d/real/t.$ext")" = "640 $owner" ] ||
    fail "$name: mode or owner lost: $(stat -c '%a %u:%g' "$d/real/t.$ext")"
  [ "$(ls -A "$d" "$d/real" | grep -v baru.nlr)" = "$before" ] ||
    fail "$name: stray files: $(ls -A "$d" "$d/real")"
done

# --- import writes its project and its mapping both or neither: a mapping
# that cannot be written leaves no project, and a mapping that cannot take
# the place of its file (in a sticky folder, not the user's) puts the old
# project back.
d=$(fresh); mkdir "$d/map.csv"; echo lama > "$d/lama.nlr"
refused "import with a mapping into a folder" "$d" \
  "Cannot create file \"$d/map.csv\". Is a directory." \
  "$d/forms.csv" "$d/map.csv" "import IN --preset forms -o DIR/lama.nlr --mapping OUT"
refused "import with a mapping into a missing folder" "$d" \
  "Cannot create file \"$d/tidak-ada/map.csv\". No such file or directory." \
  "$d/forms.csv" "$d/tidak-ada/map.csv" "import IN --preset forms -o DIR/baru.nlr --mapping OUT"
if [ "$(id -u)" -eq 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups true 2> /dev/null; then
  d=$(fresh); mkdir -m 1777 "$d/sticky"; echo lama > "$d/sticky/map.csv"; chmod 666 "$d/sticky/map.csv"
  mkdir "$d/own"; echo lama > "$d/own/lama.nlr"; chown -R 65534:65534 "$d/own" "$d/forms.csv"
  for target in lama.nlr baru.nlr; do
    before=$(snapshot "$d")
    setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" import "$d/forms.csv" --preset forms \
      -o "$d/own/$target" --mapping "$d/sticky/map.csv" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "mapping not placed ($target): exit $status"
    [ "$(cat "$work/err")" = "Cannot create file \"$d/sticky/map.csv\". Operation not permitted." ] ||
      fail "mapping not placed ($target): $(cat "$work/err")"
    [ "$(snapshot "$d")" = "$before" ] || fail "mapping not placed ($target): the folder changed
$(diff <(echo "$before") <(snapshot "$d") | head -20)"
  done
else
  skip "no other user to run as"
fi

# --- A full disk: the reason is named, and nothing is left.
d=$(mktemp -d "$work/tmpfs.XXXXXX")
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$d" 2> /dev/null; then
  mounted=$d
  cp "$project" "$d/p.nlr"
  head -c 100000 /dev/zero > "$d/filler" 2> /dev/null
  truncate -s -4096 "$d/filler"
  checks=("export-xlsx|Cannot write file \"$d/t.xlsx\". No space left on device.|export IN -o DIR/t.xlsx")
  [ "$have_helper" = 1 ] && checks+=(
    "report-pdf|Laporan \"$d/t.pdf\" tidak dapat disimpan: No space left on device|report IN --pdf DIR/t.pdf"
    "chart-pdf|Gambar \"$d/t.pdf\" tidak dapat disimpan: No space left on device|chart IN --kind options -o DIR/t.pdf")
  for entry in "${checks[@]}"; do
    IFS='|' read -r name message args <<< "$entry"
    before=$(snapshot "$d")
    run "$d" "$d/p.nlr" "" "$args"
    [ "$?" -eq 1 ] || fail "full disk, $name: not refused"
    # libxlsxwriter prints its own lines before ours.
    [ "$(tail -n 1 "$work/err")" = "$message" ] || fail "full disk, $name: $(cat "$work/err")"
    [ "$(snapshot "$d")" = "$before" ] || fail "full disk, $name: the folder changed"
  done
  umount "$d" && mounted=""
else
  skip "no tmpfs could be mounted"
fi

# --- A killed export leaves nothing behind, in the target's folder or the
# temporary one: a workbook of 40,000 subjects takes long enough to be killed
# at several points.
d=$(fresh); mkdir "$d/tmp"
python3 - "$examples/kelas-xa.nlr" "$d/p.nlr" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
rows = re.search(r"<Jawaban><JumItem>40</JumItem>(.*?)</Jawaban>", text).group(1)
text = text.replace(rows, rows * 1000, 1)
text = text.replace("<JumSubyek>40</JumSubyek>", "<JumSubyek>40000</JumSubyek>", 1)
text = text.replace("<Jawaban><JumItem>40</JumItem>", "<Jawaban><JumItem>40000</JumItem>", 1)
open(sys.argv[2], "w", encoding="utf-8").write(text)
PY
for delay in 0.2 0.5 0.8 1.1 1.4 1.7 2; do
  (TMPDIR="$d/tmp" timeout -s KILL "$delay" "$cli" export "$d/p.nlr" -o "$d/t.xlsx") > /dev/null 2>&1
  [ -z "$(ls -A "$d/tmp")" ] || fail "killed export after $delay s: left in TMPDIR: $(ls -A "$d/tmp")"
  [ -z "$(ls -A "$d" | grep -vx -e p.nlr -e forms.csv -e tmp -e t.xlsx)" ] ||
    fail "killed export after $delay s: stray files: $(ls -A "$d")"
  [ ! -e "$d/t.xlsx" ] ||
    python3 -c 'import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)' "$d/t.xlsx" ||
    fail "killed export after $delay s: a broken workbook"
  rm -f "$d/tmp/"* "$d/tmp/".[!.]* "$d/t.xlsx"
done

if [ "$have_helper" = 1 ]; then
  # --- nilara-chart's failures, each told apart: a helper beside a copy of
  # nilara-cli that crashes, ends with another status or ends well without
  # writing.
  d=$(fresh); mkdir "$d/bin"; cp "$cli" "$d/bin/nilara-cli"
  for entry in \
    "kill -SEGV \$\$|nilara-cli chart: nilara-chart berhenti karena sinyal 11 (Segmentation fault)" \
    "exit 139|nilara-cli chart: nilara-chart berhenti dengan status keluar 139." \
    "exit 0|nilara-cli chart: nilara-chart selesai tanpa menyimpan \"$d/t.png\""; do
    IFS='|' read -r body message <<< "$entry"
    printf '#!/bin/sh\n%s\n' "$body" > "$d/bin/nilara-chart"
    chmod 755 "$d/bin/nilara-chart"
    "$d/bin/nilara-cli" chart "$d/p.nlr" --kind dd -o "$d/t.png" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "helper '$body': exit $status"
    [ "$(cat "$work/err")" = "$message" ] || fail "helper '$body': $(cat "$work/err")"
    [ ! -e "$d/t.png" ] || fail "helper '$body': a file appeared"
  done
  # nilara-cli names itself to its helper, which then ends with it (below).
  printf '#!/bin/sh\necho "$PPID $1 $2" > "%s/args"\necho PNG > "%s/t.png"\n' "$d" "$d" \
    > "$d/bin/nilara-chart"
  "$d/bin/nilara-cli" chart "$d/p.nlr" --kind dd -o "$d/t.png" > "$work/out" 2> "$work/err" ||
    fail "a helper that writes: $(cat "$work/err")"
  read -r ppid option pid < "$d/args"
  [ "$option $pid" = "--parent $ppid" ] || fail "the helper is not told its parent: $(cat "$d/args")"

  # --- The report's text arrives whole or no report is saved.
  d=$(fresh)
  printf '100\nhanya sebagian\n' | "$helper" "$d/p.nlr" --report -o "$d/r.pdf" > "$work/out" 2> "$work/err"
  [ "$?" -eq 1 ] || fail "a cut report text was not refused"
  [ "$(cat "$work/err")" = "Teks laporan tidak lengkap (15 dari 100 byte diterima); laporan \"$d/r.pdf\" tidak disimpan" ] ||
    fail "cut report text: $(cat "$work/err")"
  [ ! -e "$d/r.pdf" ] || fail "a report was saved from a cut text"

  # --- The helper ends with the process it runs for: its parent killed while
  # it waits for the report's text, it is gone and saves nothing.
  d=$(fresh)
  sh -c 'sleep 300 | "$1" "$2" --parent $$ --report -o "$3"' sh "$helper" "$d/p.nlr" "$d/r.pdf" &
  parent=$!
  child=""
  for _ in $(seq 100); do
    child=$(pgrep -P "$parent" -f nilara-chart) && break
    sleep 0.1
  done
  sleeper=$(pgrep -P "$parent" -x sleep)
  if [ -z "$child" ]; then
    fail "the helper did not start"
  else
    kill -KILL "$parent"
    gone=0
    for _ in $(seq 100); do
      state=$(awk '{print $3}' "/proc/$child/stat" 2> /dev/null)
      [ -z "$state" ] || [ "$state" = Z ] && { gone=1; break; }
      sleep 0.1
    done
    [ "$gone" = 1 ] || { fail "the helper outlived its parent"; kill -KILL "$child"; }
  fi
  [ -n "$sleeper" ] && kill -KILL "$sleeper"
  kill -KILL "$parent" 2> /dev/null
  wait "$parent" 2> /dev/null
  [ ! -e "$d/r.pdf" ] || fail "the orphaned helper saved a report"

fi

if [ "$failures" -eq 0 ]; then echo "outputs: all passed ($skipped skipped)"; exit 0; fi
echo "outputs: $failures failed"; exit 1
