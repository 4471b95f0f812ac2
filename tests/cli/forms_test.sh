#!/usr/bin/env bash
# nilara-cli import --forms end to end. A one-form answer sheet is printed
# again as pakets B and C (items and options shuffled, seeded): imported
# through the map, it gives the same project analysis as the one form, report
# for report byte for byte, and the same statistics beside the figures per
# paket. Broken maps and data stop the import with their
# message, exit 1 and no file.
set -u
cli=${1:?nilara-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# one.csv (one form), forms.csv (pakets A, B, C with a key row each, the
# paket column between the name and the answers) and map.csv, from `seed`.
generate() {  # seed, items, subjects
  awk -v seed="$1" -v items="$2" -v subjects="$3" -v dir="$work" '
    function shuffle(a, n,   i, j, t) {
      for (i = n; i > 1; i--) { j = int(rand() * i) + 1; t = a[i]; a[i] = a[j]; a[j] = t }
    }
    BEGIN {
      srand(seed)
      split("A B C D", L, " ")
      for (i = 1; i <= items; i++) key[i] = L[int(rand() * 4) + 1]
      # Paket A is the master; B and C shuffle items and options.
      for (p = 1; p <= 3; p++) {
        for (i = 1; i <= items; i++) item[p, i] = i
        if (p > 1) {
          for (i = 1; i <= items; i++) tmp[i] = i
          shuffle(tmp, items)
          for (i = 1; i <= items; i++) item[p, i] = tmp[i]
        }
        for (i = 1; i <= items; i++) {
          opsi[p, i] = ""
          if (p > 1 && i % 3 != 0) {
            split("A B C D", o, " ")
            shuffle(o, 4)
            opsi[p, i] = o[1] o[2] o[3] o[4]
          }
        }
      }
      code[1] = "A"; code[2] = "B"; code[3] = "C"
      map = dir "/map.csv"
      print "paket;nomor;induk;opsi" > map
      for (p = 1; p <= 3; p++)
        for (i = 1; i <= items; i++) print code[p] ";" i ";" item[p, i] ";" opsi[p, i] > map
      head = "Nama"
      for (i = 1; i <= items; i++) head = head "," i
      one = dir "/one.csv"; forms = dir "/forms.csv"
      print head > one
      sub(/^Nama/, "Nama,Paket", head)
      print head > forms
      line = "KUNCI"
      for (i = 1; i <= items; i++) line = line "," key[i]
      print line > one
      for (s = 1; s <= subjects; s++) {
        ability = rand()
        for (i = 1; i <= items; i++) {
          r = rand()
          if (r < 0.05) answer[i] = ""
          else if (r < 0.05 + ability) answer[i] = key[i]
          else answer[i] = L[int(rand() * 4) + 1]
        }
        paket[s] = int(rand() * 3) + 1
        line = sprintf("Siswa %02d", s)
        for (i = 1; i <= items; i++) line = line "," answer[i]
        print line > one
        for (i = 1; i <= items; i++) master[s, i] = answer[i]
      }
      # Each paket: its key row, then its subjects, in its own order and letters.
      for (p = 1; p <= 3; p++) {
        for (s = 0; s <= subjects; s++) {
          if (s > 0 && paket[s] != p) continue
          line = s == 0 ? "KUNCI," code[p] : sprintf("Siswa %02d,%s", s, code[p])
          for (i = 1; i <= items; i++) {
            m = item[p, i]
            a = s == 0 ? key[m] : master[s, m]
            if (a != "" && opsi[p, i] != "") a = L[index(opsi[p, i], a)]
            line = line "," a
          }
          rows[s] = line
        }
        print rows[0] > forms
        delete rows[0]
      }
      for (s = 1; s <= subjects; s++) print rows[s] > forms
    }'
}

run() {  # expected status, description, command...
  local expected=$1 what=$2; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 300 "$work/err"))"
}

# The same analysis, whatever the seed: every report and the statistics.
for seed in 7 2026 31337; do
  generate "$seed" 12 40
  mkdir -p "$work/a" "$work/b"
  run 0 "import one form ($seed)" "$cli" import "$work/one.csv" -o "$work/a/p.nlr" --options 4
  run 0 "import three pakets ($seed)" "$cli" import "$work/forms.csv" -o "$work/b/p.nlr" \
    --options 4 --forms "$work/map.csv" --form-column Paket
  grep -q "<Paket_Soal>" "$work/b/p.nlr" || fail "seed $seed: the project lacks its pakets"
  grep -q "<Paket_Soal>" "$work/a/p.nlr" && fail "seed $seed: one form saved a paket section"
  for dir in a b; do
    (cd "$work/$dir" && "$cli" report p.nlr > report.txt 2> /dev/null &&
      "$cli" stats p.nlr --format json > stats.json 2> /dev/null) || fail "seed $seed: report in $dir failed"
  done
  [ -s "$work/a/report.txt" ] || fail "seed $seed: empty report"
  cmp -s "$work/a/report.txt" "$work/b/report.txt" ||
    fail "seed $seed: the reports differ: $(diff "$work/a/report.txt" "$work/b/report.txt" | head -5)"
  # The pakets' own figures come last, as "forms"; the rest is the same.
  grep -q ',"forms":{"test":"mantel-haenszel",.*"paket_butir":\[{"item":1,' "$work/b/stats.json" ||
    fail "seed $seed: no figures per paket"
  grep -q '"forms"' "$work/a/stats.json" && fail "seed $seed: one form has figures per paket"
  sed 's/,"forms":{.*}}$/}/' "$work/b/stats.json" > "$work/b/stats-without-forms.json"
  cmp -s "$work/a/stats.json" "$work/b/stats-without-forms.json" ||
    fail "seed $seed: the statistics differ: $(diff "$work/a/stats.json" "$work/b/stats-without-forms.json" | head -c 300)"
done
# Without --form-column the paket column is found by its header, in any case.
sed -i '1s/Paket/KODE PAKET/' "$work/forms.csv"
run 0 "the paket column by its header" "$cli" import "$work/forms.csv" -o "$work/c.nlr" \
  --options 4 --forms "$work/map.csv"
cmp -s <(grep -v '<Paket_Soal>' "$work/b/p.nlr") <(grep -v '<Paket_Soal>' "$work/c.nlr") ||
  fail "the found paket column gives another project"

# Broken maps and data: the exact message, exit 1, no file.
printf 'Nama,Paket,1,2,3\nKUNCI,A,A,B,C\nKUNCI,B,C,A,B\nAdi,A,A,B,C\nAyu,B,C,A,D\n' > "$work/data.csv"
good='paket,nomor,induk,opsi\nA,1,1,\nA,2,2,\nA,3,3,\nB,1,3,\nB,2,1,\nB,3,2,'
broken() {  # description, map (printf text), expected message, data (default data.csv)
  local what=$1 map=$2 message=$3 data=${4:-$work/data.csv}
  printf "$map\n" > "$work/broken-map.csv"
  rm -f "$work/never.nlr"
  run 1 "$what" "$cli" import "$data" -o "$work/never.nlr" --forms "$work/broken-map.csv"
  [ -e "$work/never.nlr" ] && fail "$what wrote a project"
  [ "$(cat "$work/err")" = "$message" ] || fail "$what: message $(cat "$work/err"), expected $message"
}
broken "position used twice" "${good/B,2,1,/B,1,1,}" \
  "$(printf 'Paket B: nomor 1 dipakai dua kali (butir induk 3 dan 1)\nPaket B: butir induk 1 tidak ditempatkan pada nomor mana pun\nPaket B: nomor 2 tidak diisi.')"
broken "item missing on a paket" "${good/\\nB,3,2,/}" \
  "$(printf 'Paket B: butir induk 2 tidak ditempatkan pada nomor mana pun\nPaket B: nomor 3 tidak diisi.')"
broken "opsi not a permutation" "${good/B,2,1,/B,2,1,ABB}" \
  'Paket B nomor 2 (butir induk 1): opsi "ABB" bukan permutasi huruf pilihan A sampai C.'
broken "a map without its induk column" 'paket,nomor\nA,1' \
  "Peta paket \"$work/broken-map.csv\": kolom \"induk\" tidak ada di baris judul (paket,nomor,induk,opsi)"
printf 'Nama,Paket,1,2,3\nKUNCI,A,A,B,C\nAdi,A,A,B,C\nAyu,D,C,A,D\n' > "$work/unknown.csv"
broken "unknown paket in the data" "$good" 'Paket "D" di baris 4 (kolom B) tidak ada di peta paket.' \
  "$work/unknown.csv"
printf 'Nama,Paket,1,2,3\nKUNCI,A,A,B,C\nKUNCI,B,C,A,C\nAdi,A,A,B,C\n' > "$work/keys.csv"
broken "keys that disagree" "$good" 'Kunci paket A dan paket B berbeda pada butir induk 2 (B dan C)' \
  "$work/keys.csv"
printf 'Nama,Paket,1,2,3\nKUNCI,,A,B,C\nKUNCI,B,C,A,C\nAdi,A,A,B,C\n' > "$work/master-key.csv"
broken "a master key row that disagrees" "$good" \
  'Kunci paket induk dan paket B berbeda pada butir induk 2 (B dan C)' "$work/master-key.csv"
broken "a map of other items" 'paket,nomor,induk\nA,1,1\nA,2,2' \
  'Peta paket memuat 2 butir induk, tetapi data memuat 3 butir.'
printf 'Nama,1,2,3\nKUNCI,A,B,C\nAdi,A,B,C\n' > "$work/nopaket.csv"
broken "no paket column" "$good" \
  'Kolom paket tidak ditemukan: tidak ada kolom berjudul Paket, Kode Paket, Form atau Versi.' \
  "$work/nopaket.csv"

# The good map on the small data: the master key and answers.
printf "$good\n" > "$work/good-map.csv"
run 0 "small data" "$cli" import "$work/data.csv" -o "$work/small.nlr" --forms "$work/good-map.csv"
grep -q '<Kunci>abc</Kunci>' "$work/small.nlr" || fail "small data: key not in master order"
grep -q '<Jwb>adc</Jwb>' "$work/small.nlr" || fail "small data: paket B answers not in master order"
grep -q '<PaketSubyek>1 2</PaketSubyek>' "$work/small.nlr" || fail "small data: subjects' pakets"
# A typed master key instead of key rows.
printf 'Nama,Paket,1,2,3\nAdi,A,A,B,C\nAyu,B,C,A,D\n' > "$work/nokey.csv"
run 0 "--key with forms" "$cli" import "$work/nokey.csv" -o "$work/typed.nlr" \
  --forms "$work/good-map.csv" --key ABC
grep -q '<Kunci>abc</Kunci>' "$work/typed.nlr" || fail "--key with forms: not the master key"
grep -q '<Jwb>adc</Jwb>' "$work/typed.nlr" || fail "--key with forms: answers not in master order"
run 2 "--form-column without --forms" "$cli" import "$work/data.csv" -o "$work/x.nlr" --form-column B

if [ "$failures" -gt 0 ]; then
  echo "forms: $failures failures"
  exit 1
fi
echo "forms: all passed"
