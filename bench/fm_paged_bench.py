#!/usr/bin/env python3
"""Speed of the paged focal-mechanism sheet (main menu 3001), beside GMT's psmeca.

Writes a HASH catalogue of N random mechanisms (default 60000, the store's capacity), then runs
the real binary on it: read the catalogue (1000, 1001), open the paged sheet, run it (answering
RETURN to every new-page question) and quit. When GMT is installed (`gmt` on the PATH), the same
mechanisms (the catalogue's epicentres, depths, strikes, dips and rakes) are drawn by
`gmt psmeca` on one Mercator map with both nodal planes and the P and T axes:

    gmt psmeca meca.txt -R-119/-115/32/36 -JM15c -Sa0.4c+m+f-1p -T0 -Fa0.08c/cc > gmt.ps

The two commands take turns (tavrin, GMT, tavrin, GMT, ...) for R rounds; the median wall-clock
and CPU seconds (user + system, of the child process) of each are printed, with the PostScript
bytes and the ratio tavrin / GMT. Without GMT only tavrin is timed.

    python3 bench/fm_paged_bench.py [N] [--runs R] [--binary build/tavrin] [--keep DIR]
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import tempfile
import time

GMT_ARGS = ["psmeca", "meca.txt", "-R-119/-115/32/36", "-JM15c", "-Sa0.4c+m+f-1p", "-T0",
            "-Fa0.08c/cc"]


def hash_record(k, rng):
    # The HASH record's 114 columns: fields separated by one blank, as the SCEDC files have them.
    day = 1 + k % 28
    hour = (k // 28) % 24
    mn = (k // 672) % 60
    return (f"2018 {1 + k % 12:2d} {day:2d} {hour:2d} {mn:2d} {rng.uniform(0, 59.999):6.3f} "
            f"{10000000 + k:8d} {rng.uniform(32, 36):9.5f} {rng.uniform(-119, -115):10.5f} "
            f"{rng.uniform(0, 20):7.3f} {rng.uniform(0, 5):6.3f} {rng.randrange(0, 360):4d} "
            f"{rng.randrange(0, 91):3d} {rng.randrange(-180, 181):4d}  35  36 {20:4d} {0.15:5.2f} "
            f"{8:4d} {0.30:5.2f} B")


def meca_record(rec):
    # psmeca -Sa: longitude, latitude, depth, strike, dip, rake, magnitude (one size for all).
    f = rec.split()
    return f"{f[8]} {f[7]} {f[9]} {f[11]} {f[12]} {f[13]} 4.0"


def timed(cmd, work, stdin=None, stdout=subprocess.DEVNULL):
    """Runs cmd in work; returns (wall seconds, CPU seconds of the child)."""
    before = os.times()
    t0 = time.perf_counter()
    p = subprocess.run(cmd, input=stdin, cwd=work, stdout=stdout, stderr=subprocess.PIPE,
                       env=dict(os.environ, LC_ALL="C"))
    t1 = time.perf_counter()
    after = os.times()
    if p.returncode != 0:
        raise SystemExit(f"{cmd[0]} ended with status {p.returncode}: {p.stderr.decode()[:400]}")
    cpu = (after.children_user - before.children_user) + (after.children_system -
                                                          before.children_system)
    return t1 - t0, cpu


def run_tavrin(binary, work, answers):
    # The sheet asks before it replaces a file: each run starts without one (not timed).
    ps = os.path.join(work, "bench.ps")
    if os.path.exists(ps):
        os.remove(ps)
    return timed([binary], work, stdin=answers.encode())


def run_gmt(gmt, work):
    with open(os.path.join(work, "gmt.ps"), "wb") as out:
        return timed([gmt] + GMT_ARGS, work, stdout=out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("n", nargs="?", type=int, default=60000)
    ap.add_argument("--runs", type=int, default=3, help="rounds of each command (median shown)")
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build",
                                                     "tavrin"))
    ap.add_argument("--keep", help="directory to keep the inputs and the PostScript files in")
    a = ap.parse_args()
    binary = os.path.abspath(a.binary)
    work = a.keep or tempfile.mkdtemp(prefix="tavrin-bench-")
    os.makedirs(work, exist_ok=True)
    rng = random.Random(20260101)
    records = [hash_record(k, rng) for k in range(a.n)]
    with open(os.path.join(work, "bench.hash"), "w") as f:
        f.write("".join(r + "\n" for r in records))
    gmt = shutil.which("gmt")
    if gmt:
        with open(os.path.join(work, "meca.txt"), "w") as f:
            f.write("".join(meca_record(r) + "\n" for r in records))
    pages = a.n // 20 + (1 if a.n % 20 else 0)
    # The extra RETURN: a full store (60000) ends the reading with a warning pause; below that it
    # is an empty answer the main menu skips.
    read = "\n1000\n1001\nbench.hash\n\n"
    quit_ = "9999\n"
    sheet = "3001\n1000\n\nbench.ps\n" + "\n" * max(pages - 1, 0) + "99\n20\n\n"

    t_read = statistics.median(timed([binary], work, (read + quit_).encode())[0]
                               for _ in range(a.runs))
    tav, ref = [], []
    for _ in range(a.runs):
        tav.append(run_tavrin(binary, work, read + sheet + quit_))
        if gmt:
            ref.append(run_gmt(gmt, work))
    wall = statistics.median(t for t, _ in tav)
    cpu = statistics.median(c for _, c in tav)
    size = os.path.getsize(os.path.join(work, "bench.ps"))
    print(f"events {a.n}  pages {pages}  rounds {a.runs} (medians)")
    print(f"tavrin read + paged sheet: {wall:.2f} s wall, {cpu:.2f} s CPU "
          f"(reading alone {t_read:.2f} s); PostScript {size} bytes, "
          f"{size / 1e6 / max(wall - t_read, 1e-9):.1f} MB/s over the sheet")
    if gmt:
        g_wall = statistics.median(t for t, _ in ref)
        g_cpu = statistics.median(c for _, c in ref)
        g_size = os.path.getsize(os.path.join(work, "gmt.ps"))
        print(f"gmt psmeca, same mechanisms: {g_wall:.2f} s wall, {g_cpu:.2f} s CPU; "
              f"PostScript {g_size} bytes")
        ratios = [t / g for (t, _), (g, _) in zip(tav, ref)]
        print(f"ratio tavrin / gmt (wall, round by round): median {statistics.median(ratios):.2f}"
              f" (from {min(ratios):.2f} to {max(ratios):.2f}); CPU {cpu / g_cpu:.2f}")
    else:
        print("gmt: not installed, not compared")
    if not a.keep:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
