#!/usr/bin/env bash
# Drawing the world shoreline file (tests/fixtures/lines/coast_world_c.gshhs5, 15744 lines of a
# type 5 file) on a map, through the real program.
#
# Usage: bench/linefiles.sh [BINARY] [RUNS]     (defaults: build/tavrin, 7)
#
# Three answer scripts, each run RUNS times in a fresh directory: a map of the empty store over
# 30-60 N, 10 W-40 E (grid only: no epicentres, stress symbols or location points) whose
# line-file menu is left at once; the same map with the world file drawn clipped to the grid's
# box (the default); and with clipping off, every curve of the file projected and drawn. The
# medians of wall time are taken; a drawing's time is its script's median minus the first's.
# Target: each drawing under 0.050 s.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-7}
world="$here/../tests/fixtures/lines/coast_world_c.gshhs5"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The map menu: no epicentres, stress symbols or location points; the grid; the run.
map_start='\n2001\n341\nn\n342\nn\n343\nn\n320\n10\n30 60 5\n20\n-10 40 5\n33\n0.2\n99\n1000\n\nmap.ps\n'
map_end='99\n99\n20\n\n9999\n'

# run NAME LINE-FILE-ANSWERS: RUNS runs; sets med_wall (seconds).
run() {
  local name=$1 i walls=()
  printf '%b' "$map_start$2$map_end" >"$work/$name.in"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/run" && mkdir "$work/run"
    ln -s "$(realpath "$world")" "$work/run/world.gshhs5"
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
  curves=$(grep -o 'total nb of plotted curves = *[0-9]*' "$work/console" | awk '{print $NF}' || true)
  bytes=$(stat -L -c %s "$work/run/map.ps")
}

echo "binary: $bin   runs per script: $runs   (medians of wall time)"
echo "file: $(realpath "$world") ($(wc -l <"$world") lines)"
run base ''
base=$med_wall
printf '%-40s %8.3f s   %9s bytes of PostScript\n' "map without line files" "$base" "$bytes"
run clipped '5\nworld.gshhs5\n'
printf '%-40s %8.3f s   %9s bytes, %s curves drawn\n' "world file clipped to 30-60 N, 10 W-40 E" \
  "$(echo "$med_wall - $base" | bc -l)" "$bytes" "$curves"
run unclipped '10\nn\n5\nworld.gshhs5\n'
printf '%-40s %8.3f s   %9s bytes, %s curves drawn\n' "world file unclipped" \
  "$(echo "$med_wall - $base" | bc -l)" "$bytes" "$curves"
