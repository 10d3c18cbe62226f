#!/usr/bin/env python3
"""Writes Global CMT events as HASH catalogue records on standard output.

    python3 examples/gcmt_to_hash.py tests/fixtures/gcmt_m7_planes_axes.tsv > gcmt_m7.txt
    python3 examples/gcmt_to_hash.py tests/fixtures/gcmt_m7_planes_axes.tsv C052597D ... > some.txt

The input is the tab-separated table of the Global CMT events (a line of column names, then one
event a line: event name, origin time, latitude, longitude, depth, ..., Mw, strike, dip and
rake of the first nodal plane, ...). With no event names every event is written in the table's
order; with names, those events in the order given. The records are numbered 1, 2, ... in the
order written and hold the origin time, the hypocentre (latitude, longitude, depth), Mw and
the first nodal plane; Global CMT has no HASH quality values, so those fields hold 0 and the
quality letter A. The test fixture hash_date_line.txt is this script's output for its ten
events (CTest: examples.gcmt_to_hash)."""
import sys


def hash_record(number, row):
    c = row.rstrip("\n").split("\t")
    date, _, time = c[1].partition("T")
    year, month, day = (int(v) for v in date.split("-"))
    hour, minute, sec = time.split(":")
    lat, lon, depth, mw = float(c[2]), float(c[3]), float(c[4]), float(c[8])
    strike, dip, rake = int(c[9]), int(c[10]), int(c[11])
    # ( i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4,1x,
    #   2(i3,1x),i4,1x,f5.2,1x,i4,1x,f5.2,1x,a1 )
    return (f"{year:4d} {month:2d} {day:2d} {int(hour):2d} {int(minute):2d} {float(sec):6.3f} "
            f"{number:8d} {lat:9.5f} {lon:10.5f} {depth:7.3f} {mw:6.3f} "
            f"{strike:4d} {dip:3d} {rake:4d} {0:3d} {0:3d} {0:4d} {0:5.2f} {0:4d} {0:5.2f} A")


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: gcmt_to_hash.py TABLE.tsv [EVENT ...] > records.txt")
    with open(sys.argv[1], encoding="latin-1") as f:
        next(f)
        rows = {}
        order = []
        for row in f:
            name = row.split("\t", 1)[0]
            rows[name] = row
            order.append(name)
    wanted = sys.argv[2:] or order
    for i, name in enumerate(wanted, 1):
        if name not in rows:
            sys.exit(f"gcmt_to_hash.py: no event {name} in {sys.argv[1]}")
        print(hash_record(i, rows[name]))


if __name__ == "__main__":
    main()
