#!/usr/bin/env bash
# A map whose points nearly all leave the plot file: the cost of the frames counted in a drawing.
#
# Usage: bench/clamped_map.sh [BINARY] [RUNS] [OTHER_BINARY]     (defaults: build/tavrin, 5)
#
# Makes the 60000-event HASH catalogue with bench/make_catalogues.py from the samples in
# tests/fixtures, then runs one answer script RUNS times in a fresh directory: start, read the
# catalogue, a map of nodal plane 1 with the stress-axis table on, no location points, a grid of
# 0-1 degrees each way, the fit to the grid off and the scaling set by hand to 3e6 cm a unit
# (sound for that grid), then quit. The events lie all over the globe, so nearly every
# epicentre and stress symbol is clamped to the plot file's edge: some 3.26 million clamp frames,
# each but the first of its kind counted (one pause for each of the 4 clamp kinds in each of the
# two drawings, answered by the script). Prints the medians of wall and CPU time (user + system),
# the number of frames the count reports give and the PostScript bytes.
#
# With OTHER_BINARY (an earlier build, say) the two take turns, BINARY then OTHER_BINARY, RUNS
# times; each pair's CPU ratio BINARY / OTHER_BINARY is taken, and their median, lowest and
# highest are printed: a ratio within a pair holds when a shared machine's load drifts, where
# two separate medians would not. Each run starts with the last run's files removed.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-5}
other=${3:+$(realpath "$3")}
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

# run BINARY: one run in a fresh directory; sets wall and cpu (seconds).
run() {
  rm -rf "$work/run" && mkdir "$work/run"
  ln -s "$work/bench.hash" "$work/run/bench.hash"
  # bash's own time keyword: wall, user and system time of the child.
  local TIMEFORMAT='%3R %3U %3S' st=0 t
  { time (cd "$work/run" && "$1" <"$work/answers" >"$work/console" 2>&1); } 2>"$work/time" ||
    st=$?
  if [ "$st" -ne 0 ]; then
    echo "$1: the program failed (exit $st)" >&2
    tail -n 20 "$work/console" >&2
    exit 1
  fi
  read -r wall t <"$work/time"
  cpu=$(awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.3f", a[1] + a[2] }')
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The count lines of the reports, in either form: the routine or a label, then the count last or
# before the kind's line.
counted() {
  awk '/^ MORE (FRAMES|POINTS)/ {on = 1; next} /^ ==> COUNTED/ {on = 0}
  on { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+$/) { n += $i; break } } END { print n + 0 }' \
    "$work/console"
}

# summary BINARY: its medians, counts, pauses and bytes (of its last run).
summary() {
  printf '%10.3f s %8.3f s %12d %10d %14d   %s\n' "$1" "$2" "$(counted)" \
    "$(grep -c '===> HIT RETURN' "$work/console")" "$(stat -c %s "$work/run/map.ps")" "$3"
}

walls=() cpus=() other_walls=() other_cpus=() ratios=()
for ((i = 0; i < runs; i++)); do
  run "$bin"
  walls+=("$wall") cpus+=("$cpu")
  if [ -n "$other" ]; then
    # The second of the pair: its counts are printed below, from its last run.
    if [ "$i" -eq $((runs - 1)) ]; then
      this_line=$(summary "$(median "${walls[@]}")" "$(median "${cpus[@]}")" "$bin")
    fi
    run "$other"
    other_walls+=("$wall") other_cpus+=("$cpu")
    ratios+=("$(awk -v a="${cpus[i]}" -v b="$cpu" 'BEGIN { printf "%.4f", (b > 0 ? a / b : 0) }')")
  fi
done
echo "binary: $bin   runs: $runs${other:+   in turn with: $other}"
printf '%12s %10s %12s %10s %14s\n' "wall (med)" "cpu (med)" "counted" "pauses" "PS bytes"
if [ -n "$other" ]; then
  echo "$this_line"
  summary "$(median "${other_walls[@]}")" "$(median "${other_cpus[@]}")" "$other"
  printf 'CPU ratio, pair by pair: median %s, lowest %s, highest %s\n' "$(median "${ratios[@]}")" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | head -n 1)" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | tail -n 1)"
else
  summary "$(median "${walls[@]}")" "$(median "${cpus[@]}")" "$bin"
fi
