#!/usr/bin/env python3
"""Writes units_reference.txt: every converter unit's size in its group's base unit, as
GNU units computes it. Run by hand when the unit table changes (installs GNU units if it is
missing); the tests compare the program's sizes with the committed table, so they need no
GNU units themselves.

Units are mapped by meaning: binary prefixes in the computer group, the IT calorie, "ton"
the short ton (force where a pressure needs one), US gallons and fluid ounces unless (UK)."""
import os
import shutil
import subprocess
import sys

GROUPS = [
    ("m/s^2", [("cm/s²", "cm/s^2"), ("ft/s²", "ft/s^2"), ("g", "gravity"),
               ("m/s²", "m/s^2"), ("mile/(h s)", "mile/hr/s"), ("mm/s²", "mm/s^2")]),
    ("bit", [("Bit", "bit"), ("Byte", "byte"), ("Exabyte", "exbibyte"),
             ("Gigabyte", "gibibyte"), ("Kilobit", "kibibit"), ("Kilobyte", "kibibyte"),
             ("Megabit", "mebibit"), ("Megabyte", "mebibyte"), ("Nibble", "nibble"),
             ("Petabyte", "pebibyte"), ("Terrabyte", "tebibyte"),
             ("Yottabyte", "yobibyte"), ("Zettabyte", "zebibyte")]),
    ("g/m^3", [("g/cm³", "g/cm^3"), ("g/m³", "g/m^3"), ("kg/m³", "kg/m^3"),
               ("mg/m³", "mg/m^3"), ("ounce/gallon", "ounce/usgallon"),
               ("pound/foot³", "lb/ft^3"), ("pound/inch³", "lb/in^3"),
               ("ton/yard³", "shortton/yd^3")]),
    ("N*m", [("dyn*cm", "dyne cm"), ("gf*cm", "gram force cm"), ("kgf*cm", "kg force cm"),
             ("kN*m", "kN m"), ("kp*m", "kg force m"), ("MN*m", "MN m"), ("µN*m", "micro N m"),
             ("mN*m", "mN m"), ("N*m", "N m"), ("ozf*ft", "ounce force ft"),
             ("ozf*in", "ounce force in"), ("lbf*ft", "lbf ft"), ("lbf*in", "lbf in")]),
    ("Pa", [("atm", "atm"), ("bar", "bar"), ("cm Hg", "cm Hg"), ("dyne/cm²", "dyne/cm^2"),
            ("in Hg", "inHg"), ("kg/cm²", "kg force/cm^2"), ("kg/m²", "kg force/m^2"),
            ("kPa", "kPa"), ("Mpa", "MPa"), ("µbar", "micro bar"), ("mbar", "millibar"),
            ("mm Hg", "mmHg"), ("Pa", "Pa"), ("pound/ft²", "lbf/ft^2"),
            ("pound/in²", "lbf/in^2"), ("PSI", "psi"), ("ton/ft²", "shortton force/ft^2"),
            ("ton/in²", "shortton force/in^2"), ("torr", "torr")]),
    ("m^3/s", [("cm³/h", "cm^3/hr"), ("cm³/min", "cm^3/min"), ("cm³/s", "cm^3/s"),
               ("ft³/h", "ft^3/hr"), ("ft³/min", "ft^3/min"), ("ft³/s", "ft^3/s"),
               ("gallon (UK)/d", "brgallon/day"), ("gallon (UK)/h", "brgallon/hr"),
               ("gallon (UK)/min", "brgallon/min"), ("gallon (UK)/s", "brgallon/s"),
               ("gallon/d", "usgallon/day"), ("gallon/h", "usgallon/hr"),
               ("gallon/min", "usgallon/min"), ("gallon/s", "usgallon/s"),
               ("m³/d", "m^3/day"), ("m³/h", "m^3/hr"), ("m³/min", "m^3/min"),
               ("m³/s", "m^3/s"), ("l/d", "liter/day"), ("l/h", "liter/hr"),
               ("l/min", "liter/min"), ("l/s", "liter/s"), ("mm³/h", "mm^3/hr"),
               ("mm³/min", "mm^3/min"), ("mm³/s", "mm^3/s"), ("oz (UK)/h", "brfloz/hr"),
               ("oz (UK)/min", "brfloz/min"), ("oz (UK)/s", "brfloz/s"),
               ("oz/h", "usfloz/hr"), ("oz/min", "usfloz/min"), ("oz/s", "usfloz/s"),
               ("yard³/h", "yd^3/hr"), ("yard³/min", "yd^3/min"), ("yard³/s", "yd^3/s")]),
    ("J", [("aJ", "aJ"), ("BTU", "btu"), ("calorie", "calorie_IT"), ("dyne cm", "dyne cm"),
           ("eV", "eV"), ("erg", "erg"), ("GJ", "GJ"), ("GWh", "GW hr"),
           ("g force cm", "gram force cm"), ("HP h", "hp hr"), ("J", "J"),
           ("k calorie", "kilocalorie_IT"), ("k eV", "keV"), ("kJ", "kJ"), ("kWh", "kW hr"),
           ("M eV", "MeV"), ("MJ", "MJ"), ("MWh", "MW hr"), ("µJ", "micro J"),
           ("mJ", "mJ"), ("nJ", "nJ"), ("Nm", "N m"), ("oz force in", "ounce force in"),
           ("pound force ft", "lbf ft"), ("pound force in", "lbf in"),
           ("poundal ft", "poundal ft"), ("therm", "therm"), ("Wh", "W hr"), ("Ws", "W s")]),
    ("m^2", [("acre", "acre"), ("cm²", "cm^2"), ("ft²", "ft^2"), ("hectare", "hectare"),
             ("in²", "in^2"), ("km²", "km^2"), ("m²", "m^2"), ("mile²", "mile^2"),
             ("mm²", "mm^2"), ("yard²", "yd^2")]),
    ("m/s", [("C", "c"), ("cm/h", "cm/hr"), ("cm/min", "cm/min"), ("cm/s", "cm/s"),
             ("ft/h", "ft/hr"), ("ft/min", "ft/min"), ("ft/s", "ft/s"), ("km/h", "km/hr"),
             ("km/min", "km/min"), ("km/s", "km/s"), ("knot", "knot"), ("mach", "331.46 m/s"),
             ("m/h", "m/hr"), ("m/min", "m/min"), ("m/s", "m/s"), ("mile/h", "mile/hr"),
             ("mile/min", "mile/min"), ("mile/s", "mile/s")]),
    ("mol/m^3", [("kmol/m³", "kmol/m^3"), ("µmol/cm³", "micro mol/cm^3"),
                 ("µmol/L", "micro mol/liter"), ("mmol/cm³", "mmol/cm^3"),
                 ("mmol/L", "mmol/liter"), ("mmol/mL", "mmol/ml"), ("mol/L", "mol/liter"),
                 ("mol/m³", "mol/m^3"), ("one elementary entity/m³", "1/avogadro m^3")]),
    ("N", [("dyne", "dyne"), ("g force", "gram force"), ("kg force", "kg force"),
           ("kN", "kN"), ("mN", "mN"), ("N", "N"), ("ozf", "ounce force"), ("lbf", "lbf")]),
    ("m", [("cm", "cm"), ("dm", "dm"), ("ft", "ft"), ("forlong", "furlong"),
           ("hectometer", "hectometer"), ("in", "inch"), ("km", "km"),
           ("lightyear", "lightyear"), ("m", "m"), ("µm", "micrometer"), ("mil", "mil"),
           ("mile", "mile"), ("mm", "mm"), ("nm", "nm"), ("nautical mile", "nmile"),
           ("parsec", "parsec"), ("yard", "yard")]),
    ("W", [("BTU/h", "btu/hr"), ("BTU/min", "btu/min"), ("BTU/s", "btu/s"),
           ("calorie/s", "calorie_IT/s"), ("HP", "hp"), ("kW", "kW"), ("MW", "MW"),
           ("pound ft/min", "lbf ft/min"), ("pound ft/s", "lbf ft/s"), ("W", "W")]),
    ("lux", [("flame", "4 footcandle"), ("ft candles", "footcandle"), ("Lux", "lux"),
             ("m candles", "metercandle")]),
    ("g", [("carat", "carat"), ("gr", "grain"), ("g", "g"), ("kg", "kg"), ("Mg", "Mg"),
           ("µg", "microgram"), ("mg", "mg"), ("oz", "ounce"), ("ozt", "troyounce"),
           ("pennyweigt", "pennyweight"), ("lb", "lb"), ("troy", "troypound"),
           ("stone", "stone"), ("ton (long)", "longton"), ("ton (short)(tn)", "shortton"),
           ("tonne (metric ton)(t)", "tonne")]),
    ("mol", [("kmol", "kmol"), ("µmol", "micromol"), ("mmol", "mmol"), ("mole", "mol")]),
    None,  # temperature converts by its own rule
    ("m^3", [("cm³", "cm^3"), ("ft³", "ft^3"), ("in³", "in^3"), ("m³", "m^3"),
             ("yard³", "yd^3"), ("cup", "uscup"), ("dram", "fluiddram"), ("drop", "drop"),
             ("gallon", "usgallon"), ("gallon (UK)", "brgallon"), ("liter", "liter"),
             ("ml", "ml"), ("minium (US)", "minim"), ("oz", "usfloz"),
             ("oz (UK)", "brfloz"), ("pt", "uspint"), ("pt (UK)", "brpint"),
             ("quart", "usquart"), ("tablespoon", "ustablespoon"),
             ("teaspoon", "usteaspoon")]),
    ("degree", [("degree", "degree"), ("grad", "gon"), ("minute", "arcmin"),
                ("radian", "radian"), ("revolution", "revolution"),
                ("right angle", "rightangle"), ("secound", "arcsec")]),
    ("s", [("century", "100 365 day"), ("day", "day"), ("decade", "10 365 day"),
           ("fortnight", "fortnight"), ("hour", "hour"), ("leap-year", "366 day"),
           ("millenium", "1000 365 day"), ("ms", "ms"), ("min", "min"),
           ("month (30d)", "30 day"), ("ns", "ns"), ("s", "s"), ("week", "week"),
           ("year", "365 day")]),
]


def size(expr, base):
    out = subprocess.run(["units", "-t", "-d", "15", expr, base], capture_output=True,
                         text=True, check=True).stdout.strip()
    return float(out)


def main():
    if not shutil.which("units"):
        subprocess.run(["apt-get", "install", "-y", "-qq", "units"], check=True)
    lines = ["# group|unit|size in the group's base unit (GNU units, see make_units_reference.py)"]
    for index, group in enumerate(GROUPS):
        if group is None:
            continue
        base, units = group
        for name, expr in units:
            lines.append(f"{index}|{name}|{size(expr, base):.15g}")
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "units_reference.txt")
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())
