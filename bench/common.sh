# Helpers the bench scripts share; sourced, not run.

# field NAME LINE: the value of NAME=... in a key=value line.
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }
# The median, and the largest, of the numbers on stdin.
median() {
    sort -g | awk '{v[NR] = $1}
        END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
maximum() { sort -g | tail -n 1; }
now() { date +%s.%N; }
