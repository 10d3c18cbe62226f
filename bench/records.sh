#!/usr/bin/env bash
# Reading and writing 60000 catalogue records through the real program.
#
# Usage: bench/records.sh [BINARY] [RUNS]     (defaults: build/tavrin, 7)
#
# Makes a 60000-event FPFIT catalogue and a 60000-event HASH catalogue (bench/make_catalogues.py,
# from the real samples in tests/fixtures or $TAVRIN_SAMPLES), then runs the binary on answer
# scripts: start + quit, start + read + quit, start + read + write the records + quit, and
# start + read + write the table + quit (the store is full after 60000 events: its warning
# takes one RETURN). Each script runs RUNS times in a fresh directory; the
# medians of wall time and of CPU time (user + system) are printed, and each step's time is the
# difference of two scripts' medians. Bytes are those of the file read or written.
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/tavrin}")
runs=${2:-7}
samples=${TAVRIN_SAMPLES:-$here/../tests/fixtures}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/make_catalogues.py" "$samples" "$work" 60000

# run NAME ANSWERS: RUNS runs; sets med_wall and med_cpu (seconds), keeps the last run's files.
run() {
  local name=$1 answers=$2 i walls=() cpus=()
  printf '%b' "$answers" >"$work/$name.in"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/run" && mkdir "$work/run"
    ln -s "$work/bench.fps" "$work/run/bench.fps"
    ln -s "$work/bench.hash" "$work/run/bench.hash"
    # bash's own time keyword: milliseconds of wall, user and system time of the child.
    local TIMEFORMAT='%3R %3U %3S' st=0
    { time (cd "$work/run" && "$bin" <"$work/$name.in" >"$work/console" 2>&1); } \
      2>"$work/time" || st=$?
    if [ "$st" -ne 0 ]; then
      echo "$name: the program failed (exit $st)" >&2
      tail -n 20 "$work/console" >&2
      exit 1
    fi
    read -r w u s <"$work/time"
    walls+=("$w")
    cpus+=("$(echo "$u + $s" | bc -l)")
  done
  med_wall=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  med_cpu=$(printf '%s\n' "${cpus[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
}

bytes() { if [ -e "$1" ]; then stat -L -c %s "$1"; else echo 0; fi; }

step() {  # label wall cpu bytes
  printf '%-34s %8.3f s wall %8.3f s cpu %10s bytes\n' "$1" "$2" "$3" "$4"
}

echo "binary: $bin   runs per script: $runs   (medians)"
run quit '\n9999\n'
q_wall=$med_wall q_cpu=$med_cpu
step "start + quit" "$q_wall" "$q_cpu" 0

for kind in fpfit hash; do
  if [ $kind = fpfit ]; then file=bench.fps rd=1000 wr=1000 tb=2000; else file=bench.hash rd=1001 wr=1001 tb=2001; fi
  run "read_$kind" "\n1000\n$rd\n$file\n\n9999\n"
  r_wall=$med_wall r_cpu=$med_cpu
  grep -q ' Nb of data |      60000 |      60000 |' "$work/console" || {
    echo "read_$kind: the summary does not show 60000 events read and kept" >&2
    exit 1
  }
  step "$kind: read 60000 records" "$(echo "$r_wall - $q_wall" | bc -l)" \
    "$(echo "$r_cpu - $q_cpu" | bc -l)" "$(bytes "$work/$file")"
  run "write_$kind" "\n1000\n$rd\n$file\n\n1200\n$wr\nout.txt\n\n99\n9999\n"
  step "$kind: write 60000 records" "$(echo "$med_wall - $r_wall" | bc -l)" \
    "$(echo "$med_cpu - $r_cpu" | bc -l)" "$(bytes "$work/run/out.txt")"
  cmp -s "$work/run/out.txt" "$work/$file" && echo "  (records written back byte for byte)"
  run "table_$kind" "\n1000\n$rd\n$file\n\n1200\n$tb\ntab.txt\n\n99\n9999\n"
  step "$kind: write the 60000-line table" "$(echo "$med_wall - $r_wall" | bc -l)" \
    "$(echo "$med_cpu - $r_cpu" | bc -l)" "$(bytes "$work/run/tab.txt")"
done
