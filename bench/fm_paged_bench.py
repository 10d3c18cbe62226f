#!/usr/bin/env python3
"""Speed of the paged focal-mechanism sheet (main menu 3001).

Writes a HASH catalogue of N random mechanisms (default 60000, the store's capacity), then runs
the real binary on it: read the catalogue (1000, 1001), open the paged sheet, run it (answering
RETURN to every new-page question) and quit. Prints the seconds of the whole run and of the
reading alone, the PostScript bytes and MB/s of the sheet.

    python3 bench/fm_paged_bench.py [N] [--binary build/tavrin] [--keep DIR]
"""
import argparse
import os
import random
import shutil
import subprocess
import tempfile
import time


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


def run(binary, work, answers):
    t0 = time.perf_counter()
    p = subprocess.run([binary], input=answers.encode(), cwd=work, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C"))
    t1 = time.perf_counter()
    if p.returncode != 0:
        raise SystemExit(f"tavrin ended with status {p.returncode}: {p.stderr.decode()[:400]}")
    return t1 - t0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("n", nargs="?", type=int, default=60000)
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build",
                                                     "tavrin"))
    ap.add_argument("--keep", help="directory to keep the catalogue and the PostScript file in")
    a = ap.parse_args()
    binary = os.path.abspath(a.binary)
    work = a.keep or tempfile.mkdtemp(prefix="tavrin-bench-")
    os.makedirs(work, exist_ok=True)
    rng = random.Random(20260101)
    with open(os.path.join(work, "bench.hash"), "w") as f:
        for k in range(a.n):
            f.write(hash_record(k, rng) + "\n")
    pages = a.n // 20 + (1 if a.n % 20 else 0)
    # The extra RETURN: a full store (60000) ends the reading with a warning pause; below that it
    # is an empty answer the main menu skips.
    read = "\n1000\n1001\nbench.hash\n\n"
    quit_ = "9999\n"
    t_read = run(binary, work, read + quit_)
    sheet = "3001\n1000\n\nbench.ps\n" + "\n" * max(pages - 1, 0) + "99\n20\n\n"
    t_all = run(binary, work, read + sheet + quit_)
    size = os.path.getsize(os.path.join(work, "bench.ps"))
    t_sheet = t_all - t_read
    print(f"events {a.n}  pages {pages}")
    print(f"read + paged sheet: {t_all:.2f} s  (reading alone {t_read:.2f} s)")
    print(f"PostScript: {size} bytes, {size / 1e6 / max(t_sheet, 1e-9):.1f} MB/s over the sheet")
    if not a.keep:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
