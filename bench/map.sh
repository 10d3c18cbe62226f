#!/usr/bin/env bash
# Reading and mapping HASH catalogues of 15000, 30000 and 60000 events through the real program.
#
# Usage: bench/map.sh [BINARY] [RUNS]     (defaults: build/tavrin, 5)
#
# Makes the catalogues with bench/make_catalogues.py from the samples in tests/fixtures, then
# runs two answer scripts on each, RUNS times in a fresh directory: start + read + quit, and
# start + read + a map of nodal plane 1 with the stress-axis table on (default grid, epicentres,
# stress symbols, no location points, no line files) + quit. The medians of wall time are
# printed, the map's own time as the difference of the two, and its time per 1000 events, which
# stays the same when the map's cost grows linearly with the number of events.
# Target: read + map of 60000 events under 3 s.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ANSWERS CATALOGUE: RUNS runs; sets med_wall (seconds); keeps the last run's files.
run() {
  local name=$1 i walls=()
  printf '%b' "$2" >"$work/$name.in"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/run" && mkdir "$work/run"
    ln -s "$3" "$work/run/bench.hash"
    local TIMEFORMAT='%3R' st=0
    { time (cd "$work/run" && "$bin" <"$work/$name.in" >"$work/console" 2>&1); } \
      2>"$work/time" || st=$?
    if [ "$st" -ne 0 ]; then
      echo "$name: the program failed (exit $st)" >&2
      tail -n 20 "$work/console" >&2
      exit 1
    fi
    walls+=("$(cat "$work/time")")
  done
  med_wall=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
}

echo "binary: $bin   runs per script: $runs   (medians of wall time)"
printf '%8s %12s %12s %10s %14s %12s %12s\n' events "read+quit" "read+map" "map" "map/1000 ev" \
  "table lines" "PS bytes"
for n in 15000 30000 60000; do
  mkdir -p "$work/cat$n"
  python3 "$here/make_catalogues.py" "$here/../tests/fixtures" "$work/cat$n" "$n"
  cat="$work/cat$n/bench.hash"
  # A full store (60000 events) warns once, which takes one RETURN.
  full=''
  [ "$n" -ge 60000 ] && full='\n'
  run read "\n1000\n1001\nbench.hash\n$full""9999\n" "$cat"
  read_wall=$med_wall
  run map "\n1000\n1001\nbench.hash\n$full""7\ny\n2001\nsish.txt\n343\nn\n1000\n\nmap.ps\n99\n99\n20\n\n9999\n" "$cat"
  map_wall=$med_wall
  diff=$(echo "$map_wall - $read_wall" | bc -l)
  printf '%8d %10.3f s %10.3f s %8.3f s %12.4f s %12d %12d\n' "$n" "$read_wall" "$map_wall" \
    "$diff" "$(echo "$diff * 1000 / $n" | bc -l)" "$(($(wc -l <"$work/run/sish.txt") - 1))" \
    "$(stat -c %s "$work/run/map.ps")"
done
