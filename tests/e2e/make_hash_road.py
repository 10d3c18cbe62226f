#!/usr/bin/env python3
"""Writes hash_road_real.dlg and hash_road_select.dlg: the real HASH sample read, listed, written as HASH records and as
the HASH table, and the written file read again and listed; and the sample read under a
depth test (0 to 3 km), listed by the writer, written twice into one file left open, and a
FPFIT writing refused for HASH data.

The expected lines are computed here independently of tavrin, from the sample's columns and
the documented output rule: a real is held as the nearest IEEE single; its exact decimal
expansion is cut after 8 significant digits, then rounded half up at the field's last decimal;
a 0 stands before the point only when the field has a column for it; the minus sign only for a
value below zero; w asterisks when the text does not fit."""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR

SAMPLE = "../fixtures/scedc_hash_2018_sample.txt"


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
    t = ("-" if neg else "") + ip + "." + fp
    if len(t) > w and ip == "0":
        t = ("-" if neg else "") + "." + fp
    return "*" * w if len(t) > w else t.rjust(w)


def fmt_i(v, w):
    t = str(v)
    return "*" * w if len(t) > w else t.rjust(w)


def parse(line):
    c = lambda a, b: line[a - 1:b]
    return dict(year=int(c(1, 4)), month=int(c(6, 7)), day=int(c(9, 10)), hour=int(c(12, 13)),
                mn=int(c(15, 16)), sec=f32(c(18, 23)), id=int(c(25, 32)), lat=f32(c(34, 42)),
                lon=f32(c(44, 53)), depth=f32(c(55, 61)), mag=f32(c(63, 68)),
                strike=int(c(70, 73)), dip=int(c(75, 77)), rake=int(c(79, 82)),
                q1=int(c(84, 86)), q2=int(c(88, 90)), np=int(c(92, 95)), misp=f32(c(97, 101)),
                nsp=int(c(103, 106)), missp=f32(c(108, 112)), qual=c(114, 114))


def fields(e):
    return [fmt_i(e["year"], 4), fmt_i(e["month"], 2), fmt_i(e["day"], 2), fmt_i(e["hour"], 2),
            fmt_i(e["mn"], 2), fmt_f(e["sec"], 6, 3), fmt_i(e["id"], 8), fmt_f(e["lat"], 9, 5),
            fmt_f(e["lon"], 10, 5), fmt_f(e["depth"], 7, 3), fmt_f(e["mag"], 6, 3),
            fmt_i(e["strike"], 4), fmt_i(e["dip"], 3), fmt_i(e["rake"], 4), fmt_i(e["q1"], 3),
            fmt_i(e["q2"], 3), fmt_i(e["np"], 4), fmt_f(e["misp"], 5, 2), fmt_i(e["nsp"], 4),
            fmt_f(e["missp"], 5, 2), e["qual"]]


def row(e):
    date = f"{e['year']:4d}-{e['month']:02d}-"
    return f" | {date} | {fmt_f(e['lat'], 4, 0)} | {fmt_f(e['lon'], 5, 0)} | {fmt_i(e['id'], 15)} |"


events = [parse(l.rstrip("\n")) for l in open(SAMPLE)]
records = [" ".join(fields(e)) for e in events]
table = ["\t".join(fields(e)) for e in events]
again = [parse(r) for r in records]  # the written file read back
assert len(events) == 224 and all(len(r) == 114 for r in records)
assert all(len(t) == 114 and t.count("\t") == 20 for t in table)

heads = ["Year", "Month", "Day", "Hour", "mn", "seconds", "ID", "latitude", "longitude", "depth",
         "magn", "Strike", "Dip", "Rake", "RMS_p1", "RMS_p2", "#_P", "misfit_P", "#_S/P",
         "misfit_S/P", "qual"]
rule = " |" + "-" * 43 + "|"
listing = [rule, " |               EXTRACTED DATA              |", rule,
           " |   date   |  lat |  long |     label       |", rule]

out = []
out.append("The real HASH sample read, listed, written as HASH records and as the HASH table;")
out.append("the written file read again and listed.")
out.append("Expected lines computed by make_hash_road.py from the sample's columns.\n")
out += ["[fixtures]", "scedc_hash_2018_sample.txt", "[input]", "", "1000", "1001",
        "scedc_hash_2018_sample.txt", "1100", "1200", "1001", "out.txt", "", "2001", "tab.txt",
        "", "99", "1000", "1001", "out.txt", "1100", "9999"]
out.append("[expect-stdout-contains]")
out.append(" | Nb of data |        224 |        224 |")
out += listing + [row(e) for e in events] + [rule]
out += [" HASH format", " WRITING COMPLETED", " NUMBER OF SAVED DATA =    224"]
out += [" TABULATED HASH ORIGINAL ORDER", " WRITING COMPLETED", " NUMBER OF SAVED DATA =    224"]
out.append(" | Nb of data |        224 |        224 |")
out += listing + [row(e) for e in again] + [rule]
out.append("[expect-file out.txt]")
out += records
out.append("[expect-file tab.txt]")
out.append(" '" + "tab.txt".ljust(40) + "'")
out.append(" " + "\t".join("'" + h + "'" for h in heads))
out += table
out.append("[exit 0]")
open("hash_road_real.dlg", "w").write("\n".join(out) + "\n")

# Selection: depth from 0 to 3 km, bounds included (-0.000 included).
sel = [e for e in events if 0.0 <= e["depth"] <= 3.0]
assert len(sel) == 7
wrule = rule
out = ["The real HASH sample read under the depth test 0 to 3 km: 7 of 224 events kept. The",
       "writer lists them (last column headed ID), refuses FPFIT records for HASH data (the file",
       "opened for it stays empty), then writes HASH records twice into one file left open",
       "after the first writing: the second writing follows the first.",
       "Expected lines computed by make_hash_road.py from the sample's columns.", "",
       "[fixtures]", "scedc_hash_2018_sample.txt", "[input]", "",
       "1000", "100", "10", "y", "300", "y", "310", "0", "3", "99", "1001",
       "scedc_hash_2018_sample.txt",
       "1200", "1100", "1000", "refused.txt", "", "22", "1001", "sel.txt", "n", "1001", "", "99",
       "9999"]
out.append("[expect-stdout-contains]")
out.append(" | Nb of data |        224 |          7 |")
out += [" @ subroutine fpswrite1  ", " @==========================================", wrule,
        " |               EXTRACTED DATA              |", wrule,
        " |   date   |  lat |  long |     ID          |",
        wrule] + [row(e) for e in sel] + [wrule]
out += [" DATA TYPE ID   =      2", " FORMAT COMMAND =   1000", " NO WRITING PROCEDURE FOR THIS",
        " FORMAT - DATA TYPE COMBINATION", " ==> NO ACTION", " OUTPUT FILE HAS NOT BEEN WRITTEN",
        " ====> DATA ARE UNSAVED"]
out += [" HASH format", " NUMBER OF SAVED DATA =      7", " HASH format",
        " NUMBER OF SAVED DATA =      7", " output file " + "sel.txt".ljust(40) + " closed"]
out.append("[expect-file refused.txt]")
out.append("[expect-file sel.txt]")
selrec = [" ".join(fields(e)) for e in sel]
out += selrec + selrec
out.append("[exit 0]")
open("hash_road_select.dlg", "w").write("\n".join(out) + "\n")
