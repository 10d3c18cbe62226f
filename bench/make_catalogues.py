#!/usr/bin/env python3
"""Writes two 60000-event catalogues for the record benchmark: bench.fps (FPFIT, 141 columns)
and bench.hash (HASH, 114 columns), each line a real sample record with its time, position,
depth, magnitude, plane and identifier varied by a fixed pseudo-random sequence, so every run
gets the same bytes. Usage: make_catalogues.py SAMPLES_DIR OUT_DIR [N]"""
import random
import sys

samples, out = sys.argv[1], sys.argv[2]
n = int(sys.argv[3]) if len(sys.argv) > 3 else 60000
rng = random.Random(20261212)

# The FPFIT sample with valid hemisphere and direction letters (blank north, blank west).
fpfit = [l.rstrip("\n") for l in open(f"{samples}/fpfit_campi_flegrei_2025.fps", encoding="latin-1")]
hashl = [l.rstrip("\n") for l in open(f"{samples}/scedc_hash_2018_sample.txt", encoding="latin-1")]


def put(line, c1, c2, text):
    w = c2 - c1 + 1
    assert len(text) == w, (text, w)
    return line[: c1 - 1] + text + line[c2:]


with open(f"{out}/bench.fps", "w", encoding="latin-1", newline="\n") as f:
    for k in range(n):
        l = fpfit[k % len(fpfit)].ljust(141)
        l = put(l, 1, 8, "%04d%02d%02d" % (2000 + k % 25, 1 + k % 12, 1 + k % 28))
        l = put(l, 10, 19, "%02d%02d%6.2f" % (k % 24, k % 60, rng.uniform(0, 59.99)))
        l = put(l, 20, 22, "%3d" % rng.randint(0, 89))
        l = put(l, 23, 23, rng.choice(" S"))
        l = put(l, 24, 28, "%5.2f" % rng.uniform(0, 59.99))
        l = put(l, 29, 32, "%4d" % rng.randint(0, 179))
        l = put(l, 33, 33, rng.choice(" E"))
        l = put(l, 34, 45, "%5.2f%7.2f" % (rng.uniform(0, 59.99), rng.uniform(0, 30)))
        l = put(l, 48, 52, "%5.2f" % rng.uniform(0, 6))
        l = put(l, 84, 93, "%3d %2d%4d" % (rng.randint(0, 359), rng.randint(0, 90),
                                           rng.randint(-180, 179)))
        l = put(l, 132, 141, "%10d" % (1000000 + k))
        f.write(l + "\n")

with open(f"{out}/bench.hash", "w", encoding="latin-1", newline="\n") as f:
    for k in range(n):
        l = hashl[k % len(hashl)].ljust(114)
        l = put(l, 1, 23, "%4d %2d %2d %2d %2d %6.3f" % (2000 + k % 25, 1 + k % 12, 1 + k % 28,
                                                       k % 24, k % 60, rng.uniform(0, 59.999)))
        l = put(l, 25, 32, "%8d" % (30000000 + k))
        l = put(l, 34, 68, "%9.5f %10.5f %7.3f %6.3f" % (rng.uniform(-89, 89), rng.uniform(-179, 179),
                                                        rng.uniform(0, 30), rng.uniform(0, 6)))
        l = put(l, 70, 82, "%4d %3d %4d" % (rng.randint(0, 359), rng.randint(0, 90),
                                            rng.randint(-180, 179)))
        f.write(l + "\n")
