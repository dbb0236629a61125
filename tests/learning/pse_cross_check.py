#!/usr/bin/env python3
"""The shipped element data against python3-periodictable: every symbol, and every atomic
mass to 0.1 % (the package keeps older standard weights, such as 6.941 for lithium; for
elements without a standard weight both give the mass number of the same isotope)."""
import csv
import sys

import periodictable


def main(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    faults = []
    if len(rows) != 110:
        faults.append(f"{len(rows)} records instead of 110")
    for row in rows[1:]:
        z = int(row[0])
        element = periodictable.elements[z]
        if row[4] != element.symbol:
            faults.append(f"{z}: symbol {row[4]} against {element.symbol}")
        mass = float(row[9])
        if abs(mass / element.mass - 1) > 1e-3:
            faults.append(f"{z} {row[4]}: mass {mass} against {element.mass}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
