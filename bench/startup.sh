#!/usr/bin/env bash
# Start-up cost of tavrin: wall and CPU seconds of one run that starts and quits at once, and of
# one that starts, reads a catalogue of 60000 HASH events (the store's capacity) and quits.
# The catalogue is generated here: one record of the HASH layout repeated.
#   bash bench/startup.sh [path/to/tavrin] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record='2018  1  1  0  1 50.560 37844239  34.03450 -117.59866   4.080  0.930  136  81  177  35  36   15  0.15    8  0.00 C'
awk -v r="$record" 'BEGIN { for (i = 0; i < 60000; i++) print r }' >"$work/bench.hash"
printf '\n9999\n' >"$work/quit.txt"
# The store fills up: one more RETURN for the warning that the file may not be read whole.
printf '\n1000\n1001\nbench.hash\n\n9999\n' >"$work/read.txt"

# Seconds per run (wall, user, system), averaged over n runs.
measure() {
  local label=$1 input=$2 n=$3 t
  TIMEFORMAT='%R %U %S'
  t=$({ time (
    cd "$work"
    for ((i = 0; i < n; i++)); do "$bin" <"$input" >/dev/null || exit 1; done
  ); } 2>&1) || { echo "$label: tavrin failed" >&2; exit 1; }
  awk -v l="$label" -v n="$n" -v t="$t" 'BEGIN {
    split(t, a, " ")
    printf "%-34s wall %.4f s   cpu %.4f s (user %.4f, system %.4f)\n", l, a[1] / n,
      (a[2] + a[3]) / n, a[2] / n, a[3] / n }'
}

(cd "$work" && "$bin" <read.txt >read.out)
grep -q "Nb of data |      60000 |      60000" "$work/read.out" ||
  { echo "the catalogue was not read whole" >&2; exit 1; }
measure "start + quit" "$work/quit.txt" "$runs"
measure "start + read 60000 HASH + quit" "$work/read.txt" $(((runs + 3) / 4))
