#!/usr/bin/env bash
# A map whose points nearly all leave the plot file: the cost of the frames counted in a drawing.
#
# Usage: bench/clamped_map.sh [BINARY] [RUNS]     (defaults: build/tavrin, 5)
#
# Makes the 60000-event HASH catalogue with bench/make_catalogues.py from the samples in
# tests/fixtures, then runs one answer script RUNS times in a fresh directory: start, read the
# catalogue, a map of nodal plane 1 with the stress-axis table on, no location points, a grid of
# 0-1 degrees each way, the fit to the grid off and the scaling set by hand to 3e6 cm a unit
# (sound for that grid), then quit. The events lie all over the globe, so nearly every
# epicentre and stress symbol is clamped to the plot file's edge: some 3.26 million clamp frames,
# each but the first of its kind counted (one pause for each of the 4 clamp kinds in each of the
# two drawings, answered by the script). Prints the median wall time, the number of frames the
# count reports give and the PostScript bytes.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/make_catalogues.py" "$here/../tests/fixtures" "$work" 60000
# Read (a full store warns once: one RETURN), the table on, the map menu: location points off,
# grid 0-1 degrees, fit off, scaling by hand, run; 8 pauses, the line files left, map menu left,
# plot file closed, quit.
{
  printf '%b' "\n1000\n1001\nbench.hash\n\n7\ny\n2001\nsish.txt\n343\nn\n"
  printf '%b' "320\n10\n0 1 1\n20\n0 1 1\n99\n15\nn\n11\ny\n10\n8\n3e6\n0\n0\n3e6\n"
  printf '%b' "1000\n\nmap.ps\n\n\n\n\n\n\n\n\n99\n99\n20\n\n9999\n"
} >"$work/answers"

walls=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/run" && mkdir "$work/run"
  ln -s "$work/bench.hash" "$work/run/bench.hash"
  TIMEFORMAT='%3R'
  st=0
  { time (cd "$work/run" && "$bin" <"$work/answers" >"$work/console" 2>&1); } 2>"$work/time" ||
    st=$?
  if [ "$st" -ne 0 ]; then
    echo "the program failed (exit $st)" >&2
    tail -n 20 "$work/console" >&2
    exit 1
  fi
  walls+=("$(cat "$work/time")")
done
med=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
# The count lines of the reports, in either form: the routine or a label, then the count last or
# before the kind's line.
counted=$(awk '/^ MORE (FRAMES|POINTS)/ {on = 1; next} /^ ==> COUNTED/ {on = 0}
  on { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+$/) { n += $i; break } } END { print n + 0 }' \
  "$work/console")
echo "binary: $bin   runs: $runs"
printf '%12s %12s %10s %14s\n' "wall (med)" "counted" "pauses" "PS bytes"
printf '%10.3f s %12d %10d %14d\n' "$med" "$counted" \
  "$(grep -c '===> HIT RETURN' "$work/console")" "$(stat -c %s "$work/run/map.ps")"
