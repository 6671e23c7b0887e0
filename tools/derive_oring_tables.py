#!/usr/bin/python3
"""Derives the table sources in data/tables/ from the public O-ring reference data.

Usage: derive_oring_tables.py REFERENCE_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds as568_sizes.csv, metric_sizes.csv, groove_data.csv and materials.csv
(see the provenance notes kept with them). The first line of every output file declares the
dBASE fields as NAME:TYPE:LENGTH[:DECIMALS]; rg4_make_tables turns the files into .dbf tables.
Run it again only when the reference data change; the outputs are kept under version control.
"""
import csv
import math
import os
import sys

# Class A tolerance of the inside diameter by k = round(d1 * 100), ties to even (ISO 3601-1).
CLASS_A = [(68, 153, 0.10), (154, 1169, 0.13), (1170, 1346, 0.15), (1347, 1753, 0.18),
           (1754, 2057, 0.20), (2058, 2388, 0.23), (2389, 2870, 0.25), (2871, 3556, 0.30),
           (3557, 4318, 0.36), (4319, 5080, 0.41), (5081, 5842, 0.46), (5843, 6655, 0.51),
           (6656, 7493, 0.56), (7494, 8357, 0.61), (8358, 9220, 0.66), (9221, 10160, 0.71),
           (10161, 11735, 0.76), (11736, 14122, 0.89), (14123, 16637, 1.02),
           (16638, 19202, 1.14), (19203, 21869, 1.27), (21870, 25337, 1.40),
           (25338, 28956, 1.52), (28957, 34798, 1.78), (34799, 40894, 2.03),
           (40895, 47244, 2.29), (47245, 57150, 2.54), (57151, 71120, 3.05),
           (71121, 85598, 3.56), (85599, 100584, 4.06), (100585, 116332, 4.57),
           (116333, 132080, 5.08)]

INCH_SERIES = "AS568 / ISO 3601-1"
METRIC_SERIES = "ISO 3601-1 A / DIN 3771"
METRIC_CROSS_SECTIONS = {"1.80", "2.65", "3.55", "5.30", "7.00"}


def midpoint(lo, hi):
    """The middle of a published range, rounded to a whole 10^-6 per K (half to even)."""
    return str(round((lo + hi) / 2))


# Linear expansion of the compounds in 10^-6 per K at room temperature, each from a published
# table (data/tables/README.md names the page and the reading of each value). Compounds without
# a published value stay empty: a case with such a compound needs its coefficient typed in.
COMPOUND_ALPHA = {
    # Callister, Fundamentals of Materials Science and Engineering, App. B, Table B.6,
    # "Elastomers": butadiene-acrylonitrile (nitrile) 235, silicone 270.
    "NBR": "235",
    "VMQ": "270",
    # Problem Solving Products, Inc. (pspglobal.com), "Seal Thermal Stability", table "Thermal
    # Expansion" (x10^-5): FKM 16, EPDM 16, FFKM 23.
    "FKM": "160",
    "EPDM": "160",
    "FFKM": "230",
    # NETZSCH polymer database, "CR: Chloroprene rubber": 185 to 250 x 10^-6/K.
    "CR": midpoint(185, 250),
}


# German names of the compounds, by code. A translation of the reference data's English name
# (no engineering data); every compound needs one.
COMPOUND_NAME_DE = {
    "NBR": "Acrylnitril-Butadien-Kautschuk",
    "HNBR": "Hydrierter Acrylnitril-Butadien-Kautschuk",
    "FKM": "Fluorkautschuk",
    "FFKM": "Perfluorkautschuk",
    "EPDM": "Ethylen-Propylen-Dien-Kautschuk (peroxidvernetzt)",
    "VMQ": "Silikonkautschuk (Vinyl-Methyl-Silikon)",
    "FVMQ": "Fluorsilikonkautschuk",
    "CR": "Chloropren-Kautschuk",
    "ACM": "Acrylat-Kautschuk",
    "AU": "Polyurethan-Kautschuk (Polyester-Urethan; Polyether-Typ ist EU)",
}


def class_a(d1):
    k = round(d1 * 100)  # Python rounds half to even, as the program does
    for lo, hi, tol in CLASS_A:
        if lo <= k <= hi:
            return tol
    return 0.0


def class_b(d1):
    # The program's formula: RoundTo(d1^0.95 * 0.009 + 0.11, 2), the power through exp and ln.
    return round(math.exp(0.95 * math.log(d1)) * 0.009 + 0.11, 2)


def read(folder, name):
    with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write(folder, name, fields, rows):
    with open(os.path.join(folder, name), "w", newline="", encoding="utf-8") as f:
        f.write(",".join(fields) + "\r\n")
        for row in rows:
            f.write(",".join(row) + "\r\n")


def main(src, out):
    inch = read(src, "as568_sizes.csv")
    metric = read(src, "metric_sizes.csv")
    grooves = read(src, "groove_data.csv")
    materials = read(src, "materials.csv")

    sizes = []
    for r in inch:
        d1 = float(r["id_mm"])
        sizes.append((float(r["cs_mm"]), d1, r["cs_mm"], r["id_mm"], "AS568-" + r["dash"],
                      r["id_tol_mm"]))
    for r in metric:
        d1 = float(r["id_mm"])
        sizes.append((float(r["cs_mm"]), d1, r["cs_mm"], r["id_mm"], "ISO 3601-1 A",
                      "%.2f" % class_a(d1)))
    sizes.sort(key=lambda s: (s[0], s[1]))
    write(out, "oring.csv", ["D1:N:7:2", "D2:N:5:2", "NORM:C:14", "TOLA:N:5:2", "TOLB:N:5:2"],
          [[s[3], s[2], s[4], s[5], "%.2f" % class_b(s[1])] for s in sizes])

    diameters = {}
    for s in sizes:
        key = "%.2f" % s[1]
        # A diameter of both series keeps the tolerance the AS568 source gives for it.
        if key not in diameters or s[4].startswith("AS568"):
            diameters[key] = s[5]
    write(out, "oringdi.csv", ["D1:N:7:2", "TOL:N:5:2"],
          [[d, diameters[d]] for d in sorted(diameters, key=float)])

    cs_fields = ["D2:N:5:2", "SERIES:C:24", "TDYN:N:5:2", "TSTAT:N:5:2", "B1:N:5:2", "H:N:5:2",
                 "B4:N:5:2", "R1:N:5:2"]

    def cs_row(g):
        series = METRIC_SERIES if g["cs_mm"] in METRIC_CROSS_SECTIONS else INCH_SERIES
        # Every groove figure as published; the design checks each depth against the case at hand
        # and takes one from the admissible band where the table's does not fit.
        return [g["cs_mm"], series, g["depth_dynamic_mm"], g["depth_static_mm"], g["width_mm"],
                g["axial_depth_mm"], g["axial_width_mm"], g["root_radius_mm"]]

    grooves.sort(key=lambda g: float(g["cs_mm"]))
    write(out, "oringcs.csv", cs_fields, [cs_row(g) for g in grooves])
    write(out, "oringcs1.csv", cs_fields,
          [cs_row(g) for g in grooves if g["cs_mm"] in METRIC_CROSS_SECTIONS])

    def quoted(t):
        return '"' + t.replace('"', '""') + '"' if "," in t or '"' in t else t

    write(out, "oringmat.csv",
          ["CODE:C:6", "NAME:C:64", "TMIN:N:4:0", "TMAX:N:4:0", "SHORE:N:3:0", "ALPHA:N:5:0",
           "NAMEDE:C:64"],
          [[m["astm_d1418"], quoted(m["name"]), m["temp_min_c"], m["temp_max_c"],
            m["hardness_shore_a"], COMPOUND_ALPHA.get(m["astm_d1418"], ""),
            quoted(COMPOUND_NAME_DE[m["astm_d1418"]])] for m in materials])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
