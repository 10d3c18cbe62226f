#!/usr/bin/env python3
"""Writes map_hash_sample.dlg: the real HASH sample read and mapped with nodal plane 1 and the
stress-axis table on; the table's lines are checked against values computed here.

The principal axes are computed independently of tavrin, in double precision, from the
normal n (pointing up) and the slip vector d of the plane in a north-east-down frame (Aki &
Richards, Quantitative Seismology, box 4.4): S1 = (d - n)/sqrt 2 (the P axis), S2 = d x n (the
null axis), S3 = -(n + d)/sqrt 2 (the T axis, reversed); azimuth = atan2(east, north) in
degrees, plunge = asin(down). The regime index is the steepest axis, SHmax the azimuth of the
flattest axis when it is S1, or S2 with S1 the steepest, and that azimuth + 90 otherwise; it is
written rounded to 0.1 degree and then reduced modulo 180. A line whose numbers lie within a
hair of a rounding edge (where single and double precision could round apart), or whose axes
are nearly tied in steepness, is left out of the check."""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR

SAMPLE = "../fixtures/scedc_hash_2018_sample.txt"
OUT = "map_hash_sample.dlg"


def f32(text):
    return struct.unpack("f", struct.pack("f", float(text)))[0]


def fmt_f(x, w, d):
    v = Decimal(x)
    neg = v < 0
    a = abs(v)
    if a != 0:
        e = math.floor(math.log10(a))
        q = Decimal(10) ** (e - 7)
        a = (a / q).to_integral_value(rounding=ROUND_FLOOR) * q
    a = a.quantize(Decimal(10) ** -d, rounding=ROUND_HALF_UP)
    ip, _, fp = f"{a:.{d}f}".partition(".")
    t = ("-" if neg and a != 0 else "") + ip + "." + fp
    return "*" * w if len(t) > w else t.rjust(w)


def axes(s, dp, r):
    s, dp, r = map(math.radians, (s, dp, r))
    n = (-math.sin(dp) * math.sin(s), math.sin(dp) * math.cos(s), -math.cos(dp))
    d = (math.cos(r) * math.cos(s) + math.sin(r) * math.cos(dp) * math.sin(s),
         math.cos(r) * math.sin(s) - math.sin(r) * math.cos(dp) * math.cos(s),
         -math.sin(r) * math.sin(dp))
    q = math.sqrt(2)
    p = [(d[i] - n[i]) / q for i in range(3)]
    t = [-(n[i] + d[i]) / q for i in range(3)]
    b = [d[1] * n[2] - d[2] * n[1], d[2] * n[0] - d[0] * n[2], d[0] * n[1] - d[1] * n[0]]
    out = []
    for v in (p, b, t):
        out.append((math.degrees(math.atan2(v[1], v[0])),
                    math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))))
    return out


def near_edge(v, d):
    """v within 0.005 of a half unit of its last decimal."""
    x = abs(v) * 10 ** d
    return abs((x - math.floor(x)) - 0.5) < 0.005


def line(e):
    ax = axes(e["strike"], e["dip"], e["rake"])
    mags = [abs(p) for _, p in ax]
    srt = sorted(mags)
    if srt[1] - srt[0] < 0.01 or srt[2] - srt[1] < 0.01:
        return None
    isv = mags.index(max(mags)) + 1
    ish = mags.index(min(mags)) + 1
    if ish == 1 or (ish == 2 and isv == 1):
        sh = ax[ish - 1][0]
    else:
        sh = ax[ish - 1][0] + 90.0
    sh = sh % 360.0
    for az, pl in ax:
        if near_edge(az, 1) or near_edge(pl, 1) or abs(abs(az) - 180.0) < 0.01 or abs(pl) < 0.05:
            return None
    if near_edge(sh, 1):
        return None
    tenths = math.floor(sh * 10 + 0.5) % 1800
    shw = f"{tenths / 10:6.1f}"
    date = f"{e['year']:04d}-{e['month']:02d}-{e['day']:02d}"
    time = f"{e['hour']:02d}:{e['mn']:02d}"
    parts = [" " + date, " " + time.rjust(10), " " + fmt_f(e["lat"], 6, 2),
             " " + fmt_f(e["lon"], 7, 2), " " + fmt_f(e["depth"], 5, 1),
             " " + fmt_f(e["strike"], 5, 0), " " + fmt_f(e["dip"], 4, 0),
             " " + fmt_f(e["rake"], 5, 0)]
    for az, pl in ax:
        parts.append(" " + f"{az:6.1f}")
        parts.append(" " + f"{pl:5.1f}")
    parts.append(" " + str(isv) + "  " + shw)
    return "".join(parts)


def parse(l):
    c = lambda a, b: l[a - 1:b]
    return dict(year=int(c(1, 4)), month=int(c(6, 7)), day=int(c(9, 10)), hour=int(c(12, 13)),
                mn=int(c(15, 16)), lat=f32(c(34, 42)), lon=f32(c(44, 53)),
                depth=f32(c(55, 61)), strike=int(c(70, 73)), dip=int(c(75, 77)),
                rake=int(c(79, 82)))


def main():
    events = [parse(l) for l in open(SAMPLE).read().splitlines() if l.strip()]
    lines = [line(e) for e in events]
    kept = [l for l in lines if l is not None]
    header = ("       Date       Time Latitu Longitu Depth Strik  Dip  Rake S1_azi S1_pl S2_azi "
              "S2_pl S3_azi S3_pl Sv AzSHmx")
    with open(OUT, "w") as f:
        f.write(f"""The real HASH sample ({len(events)} events) read and mapped with nodal plane 1, the table
switch on, the grid's increments set to 1 degree (320) and its bounds taken from the extraction
bounds of a latitude and longitude test that keeps every event (330):
the table gets its header and one line per event; {len(kept)} of them are checked against
principal axes computed independently (make_map_table.py, which writes this file; the others
lie within a hair of a rounding edge). The map renders without a Ghostscript error.

[fixtures]
scedc_hash_2018_sample.txt
[input]

1000
100
10
y
100
y
110
31
37
200
y
210
-121
-114
99
1001
scedc_hash_2018_sample.txt
7
y
2001
sish.txt
320
13
1
23
1
33
0.1
99
330
1000

map.ps
99
99
99
20

9999
[expect-stdout-contains]
 nb of meridians =    8
 nb of parallels =    7
 PLOTTING STRESS DIRECTIONS
[expect-file-contains sish.txt]
{header}
""")
        for l in kept:
            f.write(l + "\n")
        f.write("[exit 0]\n")


if __name__ == "__main__":
    main()
