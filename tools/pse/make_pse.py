#!/usr/bin/env python3
"""Writes data/PSE.csv, the element data of the periodic table window, from the facts below.

One record a line, 17 comma-separated fields, every field in double quotes; record 0 is the
heading. Fields: 1 atomic number, 2 period, 3 German name, 4 English name, 5 symbol,
6 density in g/cm3 (gases at 0 degC and 1013 hPa), 7 state at 20 degC (Solid, Liquid, Gas),
8 melting point in degC, 9 boiling point in degC, 10 standard atomic weight in u (for
elements without one, the mass number of the isotope listed), 11 mass number A of the most
common isotope (of the longest-lived for radioactive elements), 12 electronegativity
(Pauling), 13 to 16 the outer parts of the electron configuration, 17 its noble-gas core.
An unknown value is an empty field."""
import os

# Z: symbol, English, German, weight, density, melting, boiling, state, A, electronegativity
ELEMENTS = """\
1|H|Hydrogen|Wasserstoff|1.008|0.0000899|-259.16|-252.88|Gas|1|2.20
2|He|Helium|Helium|4.0026|0.0001785|-272.2|-268.93|Gas|4|
3|Li|Lithium|Lithium|6.94|0.534|180.5|1342|Solid|7|0.98
4|Be|Beryllium|Beryllium|9.0122|1.85|1287|2469|Solid|9|1.57
5|B|Boron|Bor|10.81|2.34|2076|3927|Solid|11|2.04
6|C|Carbon|Kohlenstoff|12.011|2.26|3550|4827|Solid|12|2.55
7|N|Nitrogen|Stickstoff|14.007|0.00125|-210.0|-195.8|Gas|14|3.04
8|O|Oxygen|Sauerstoff|15.999|0.00143|-218.79|-182.96|Gas|16|3.44
9|F|Fluorine|Fluor|18.998|0.0017|-219.67|-188.11|Gas|19|3.98
10|Ne|Neon|Neon|20.180|0.0009|-248.59|-246.05|Gas|20|
11|Na|Sodium|Natrium|22.990|0.971|97.79|882.9|Solid|23|0.93
12|Mg|Magnesium|Magnesium|24.305|1.738|650|1090|Solid|24|1.31
13|Al|Aluminium|Aluminium|26.982|2.70|660.32|2519|Solid|27|1.61
14|Si|Silicon|Silicium|28.085|2.33|1414|3265|Solid|28|1.90
15|P|Phosphorus|Phosphor|30.974|1.82|44.15|280.5|Solid|31|2.19
16|S|Sulfur|Schwefel|32.06|2.07|115.21|444.6|Solid|32|2.58
17|Cl|Chlorine|Chlor|35.45|0.00321|-101.5|-34.04|Gas|35|3.16
18|Ar|Argon|Argon|39.948|0.00178|-189.34|-185.85|Gas|40|
19|K|Potassium|Kalium|39.098|0.862|63.5|759|Solid|39|0.82
20|Ca|Calcium|Calcium|40.078|1.54|842|1484|Solid|40|1.00
21|Sc|Scandium|Scandium|44.956|2.99|1541|2836|Solid|45|1.36
22|Ti|Titanium|Titan|47.867|4.51|1668|3287|Solid|48|1.54
23|V|Vanadium|Vanadium|50.942|6.11|1910|3407|Solid|51|1.63
24|Cr|Chromium|Chrom|51.996|7.19|1907|2671|Solid|52|1.66
25|Mn|Manganese|Mangan|54.938|7.21|1246|2061|Solid|55|1.55
26|Fe|Iron|Eisen|55.845|7.874|1538|2861|Solid|56|1.83
27|Co|Cobalt|Cobalt|58.933|8.90|1495|2927|Solid|59|1.88
28|Ni|Nickel|Nickel|58.693|8.908|1455|2913|Solid|58|1.91
29|Cu|Copper|Kupfer|63.546|8.96|1084.62|2562|Solid|63|1.90
30|Zn|Zinc|Zink|65.38|7.14|419.53|907|Solid|64|1.65
31|Ga|Gallium|Gallium|69.723|5.91|29.76|2204|Solid|69|1.81
32|Ge|Germanium|Germanium|72.630|5.323|938.25|2833|Solid|74|2.01
33|As|Arsenic|Arsen|74.922|5.727|817|614|Solid|75|2.18
34|Se|Selenium|Selen|78.971|4.81|221|685|Solid|80|2.55
35|Br|Bromine|Brom|79.904|3.12|-7.2|58.8|Liquid|79|2.96
36|Kr|Krypton|Krypton|83.798|0.00375|-157.37|-153.42|Gas|84|3.00
37|Rb|Rubidium|Rubidium|85.468|1.532|39.30|688|Solid|85|0.82
38|Sr|Strontium|Strontium|87.62|2.64|777|1382|Solid|88|0.95
39|Y|Yttrium|Yttrium|88.906|4.47|1526|3345|Solid|89|1.22
40|Zr|Zirconium|Zirconium|91.224|6.52|1855|4409|Solid|90|1.33
41|Nb|Niobium|Niob|92.906|8.57|2477|4744|Solid|93|1.6
42|Mo|Molybdenum|Molybdän|95.95|10.28|2623|4639|Solid|98|2.16
43|Tc|Technetium|Technetium|98|11.5|2157|4265|Solid|98|1.9
44|Ru|Ruthenium|Ruthenium|101.07|12.45|2334|4150|Solid|102|2.2
45|Rh|Rhodium|Rhodium|102.91|12.41|1964|3695|Solid|103|2.28
46|Pd|Palladium|Palladium|106.42|12.02|1554.9|2963|Solid|106|2.20
47|Ag|Silver|Silber|107.87|10.49|961.78|2162|Solid|107|1.93
48|Cd|Cadmium|Cadmium|112.41|8.65|321.07|767|Solid|114|1.69
49|In|Indium|Indium|114.82|7.31|156.6|2072|Solid|115|1.78
50|Sn|Tin|Zinn|118.71|7.287|231.93|2602|Solid|120|1.96
51|Sb|Antimony|Antimon|121.76|6.685|630.63|1587|Solid|121|2.05
52|Te|Tellurium|Tellur|127.60|6.24|449.51|988|Solid|130|2.1
53|I|Iodine|Iod|126.90|4.93|113.7|184.3|Solid|127|2.66
54|Xe|Xenon|Xenon|131.29|0.00589|-111.75|-108.10|Gas|132|2.6
55|Cs|Caesium|Caesium|132.91|1.873|28.44|671|Solid|133|0.79
56|Ba|Barium|Barium|137.33|3.62|727|1845|Solid|138|0.89
57|La|Lanthanum|Lanthan|138.91|6.146|920|3464|Solid|139|1.10
58|Ce|Cerium|Cer|140.12|6.77|795|3443|Solid|140|1.12
59|Pr|Praseodymium|Praseodym|140.91|6.77|935|3520|Solid|141|1.13
60|Nd|Neodymium|Neodym|144.24|7.01|1024|3074|Solid|142|1.14
61|Pm|Promethium|Promethium|145|7.26|1042|3000|Solid|145|
62|Sm|Samarium|Samarium|150.36|7.52|1072|1794|Solid|152|1.17
63|Eu|Europium|Europium|151.96|5.24|826|1529|Solid|153|
64|Gd|Gadolinium|Gadolinium|157.25|7.90|1312|3273|Solid|158|1.20
65|Tb|Terbium|Terbium|158.93|8.23|1356|3230|Solid|159|
66|Dy|Dysprosium|Dysprosium|162.50|8.55|1407|2567|Solid|164|1.22
67|Ho|Holmium|Holmium|164.93|8.80|1461|2720|Solid|165|1.23
68|Er|Erbium|Erbium|167.26|9.07|1529|2868|Solid|166|1.24
69|Tm|Thulium|Thulium|168.93|9.32|1545|1950|Solid|169|1.25
70|Yb|Ytterbium|Ytterbium|173.05|6.90|824|1196|Solid|174|
71|Lu|Lutetium|Lutetium|174.97|9.84|1652|3402|Solid|175|1.27
72|Hf|Hafnium|Hafnium|178.49|13.31|2233|4603|Solid|180|1.3
73|Ta|Tantalum|Tantal|180.95|16.69|3017|5458|Solid|181|1.5
74|W|Tungsten|Wolfram|183.84|19.25|3422|5555|Solid|184|2.36
75|Re|Rhenium|Rhenium|186.21|21.02|3186|5596|Solid|187|1.9
76|Os|Osmium|Osmium|190.23|22.59|3033|5012|Solid|192|2.2
77|Ir|Iridium|Iridium|192.22|22.56|2446|4428|Solid|193|2.20
78|Pt|Platinum|Platin|195.08|21.45|1768.3|3825|Solid|195|2.28
79|Au|Gold|Gold|196.97|19.32|1064.18|2856|Solid|197|2.54
80|Hg|Mercury|Quecksilber|200.59|13.534|-38.83|356.73|Liquid|202|2.00
81|Tl|Thallium|Thallium|204.38|11.85|304|1473|Solid|205|1.62
82|Pb|Lead|Blei|207.2|11.34|327.46|1749|Solid|208|2.33
83|Bi|Bismuth|Bismut|208.98|9.78|271.4|1564|Solid|209|2.02
84|Po|Polonium|Polonium|209|9.20|254|962|Solid|209|2.0
85|At|Astatine|Astat|210||302||Solid|210|2.2
86|Rn|Radon|Radon|222|0.00973|-71|-61.7|Gas|222|2.2
87|Fr|Francium|Francium|223||27|677|Solid|223|0.7
88|Ra|Radium|Radium|226|5.5|700|1737|Solid|226|0.9
89|Ac|Actinium|Actinium|227|10.07|1050|3198|Solid|227|1.1
90|Th|Thorium|Thorium|232.04|11.72|1750|4788|Solid|232|1.3
91|Pa|Protactinium|Protactinium|231.04|15.37|1568|4027|Solid|231|1.5
92|U|Uranium|Uran|238.03|19.1|1132.2|4131|Solid|238|1.38
93|Np|Neptunium|Neptunium|237|20.45|639|4174|Solid|237|1.36
94|Pu|Plutonium|Plutonium|244|19.82|639.4|3228|Solid|244|1.28
95|Am|Americium|Americium|243|13.67|1176|2607|Solid|243|1.3
96|Cm|Curium|Curium|247|13.51|1340|3110|Solid|247|1.3
97|Bk|Berkelium|Berkelium|247|14.78|986||Solid|247|1.3
98|Cf|Californium|Californium|251|15.1|900||Solid|251|1.3
99|Es|Einsteinium|Einsteinium|252|8.84|860||Solid|252|1.3
100|Fm|Fermium|Fermium|257||1527||Solid|257|1.3
101|Md|Mendelevium|Mendelevium|258||827||Solid|258|1.3
102|No|Nobelium|Nobelium|259||827||Solid|259|1.3
103|Lr|Lawrencium|Lawrencium|262||1627||Solid|262|1.3
104|Rf|Rutherfordium|Rutherfordium|261|||||261|
105|Db|Dubnium|Dubnium|262|||||262|
106|Sg|Seaborgium|Seaborgium|266|||||266|
107|Bh|Bohrium|Bohrium|264|||||264|
108|Hs|Hassium|Hassium|277|||||277|
109|Mt|Meitnerium|Meitnerium|268|||||268|
"""

# Ground states that leave the filling order (Madelung's rule).
EXCEPTIONS = {
    24: "3d5 4s1", 29: "3d10 4s1", 41: "4d4 5s1", 42: "4d5 5s1", 44: "4d7 5s1",
    45: "4d8 5s1", 46: "4d10", 47: "4d10 5s1", 57: "5d1 6s2", 58: "4f1 5d1 6s2",
    64: "4f7 5d1 6s2", 78: "4f14 5d9 6s1", 79: "4f14 5d10 6s1", 89: "6d1 7s2",
    90: "6d2 7s2", 91: "5f2 6d1 7s2", 92: "5f3 6d1 7s2", 93: "5f4 6d1 7s2",
    96: "5f7 6d1 7s2", 103: "5f14 7s2 7p1",
}
CORES = [(86, "[Rn]"), (54, "[Xe]"), (36, "[Kr]"), (18, "[Ar]"), (10, "[Ne]"), (2, "[He]")]
ORDER = ["1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d", "5p", "6s", "4f", "5d",
         "6p", "7s", "5f", "6d", "7p"]
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}


def configuration(z):
    """The noble-gas core and the outer subshells, in the usual order (n, then l)."""
    core_z, core = next(((cz, c) for cz, c in CORES if z > cz), (0, ""))
    if z in EXCEPTIONS:
        return core, EXCEPTIONS[z].split()
    left, filled = z, []
    for shell in ORDER:
        if left == 0:
            break
        n = min(left, CAPACITY[shell[1]])
        filled.append((shell, n))
        left -= n
    # Drop what the core holds, then sort by n and l.
    inner, outer = core_z, []
    for shell, n in filled:
        take = min(inner, n)
        inner -= take
        if n - take:
            outer.append((shell, n - take))
    outer.sort(key=lambda p: (int(p[0][0]), "spdf".index(p[0][1])))
    return core, [f"{s}{n}" for s, n in outer]


def period(z):
    return next(p for p, last in enumerate([2, 10, 18, 36, 54, 86, 118], 1) if z <= last)


def quoted(fields):
    return ",".join('"' + f + '"' for f in fields)


def main():
    lines = [quoted(["Z", "Periode", "Name", "Name (English)", "Symbol", "Dichte g/cm3",
                     "Zustand", "Schmelzpunkt C", "Siedepunkt C", "Atommasse u",
                     "Massenzahl", "Elektronegativitaet", "Schale 1", "Schale 2", "Schale 3",
                     "Schale 4", "Kern"])]
    for row in ELEMENTS.strip().split("\n"):
        z, sym, en, de, mass, dens, mp, bp, state, a, eneg = row.split("|")
        core, parts = configuration(int(z))
        if len(parts) > 4:
            raise SystemExit(f"{sym}: more than four parts {parts}")
        parts += [""] * (4 - len(parts))
        lines.append(quoted([z, str(period(int(z))), de, en, sym, dens, state, mp, bp, mass, a,
                             eneg] + parts + [core]))
    assert len(lines) == 110
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                          "PSE.csv")
    with open(target, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
