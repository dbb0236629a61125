#!/usr/bin/env python3
"""Cross-checks the statistics and number windows against python3's standard library.

Builds tables of random inputs with fixed seeds, drives the windows through the UI driver
and compares what they show with independent answers: the regression models (statistics),
binomial probabilities (math.comb), counts (math.comb, math.perm, N**k), fractions
(fractions.Fraction) and GCD / LCM (math.gcd, math.lcm). Usage: crosscheck.py DRIVER
"""
import math
import os
import random
import statistics
import subprocess
import sys
from fractions import Fraction

DRIVER = sys.argv[1]
failures = []
checked = []


def fail(what):
    failures.append(what)


def run(lines):
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    lines = ["open FormRechner"] + lines
    out = subprocess.run([DRIVER], env=env, input="\n".join(lines) + "\n", capture_output=True,
                         text=True, timeout=600)
    if "error:" in out.stdout or out.returncode not in (0,):
        print(out.stdout[-3000:], out.stderr[-3000:])
        sys.exit("the driver reported an error")
    return out.stdout.splitlines()


def close(a, b, rel):
    checked.append(1)
    return abs(a - b) <= rel * max(abs(a), abs(b), 1e-300)


def general(v):
    """The windows' general format for a whole number: 15 significant digits."""
    if abs(v) < 1e15:
        return str(int(v))
    mantissa, exponent = f"{v:.14e}".split("e")
    mantissa = mantissa.rstrip("0").rstrip(".")
    return f"{mantissa}E{int(exponent):+03d}"


# ---- regression ----
def regression():
    rng = random.Random(17)
    cases = []
    script = ["leaf Statistic"]
    for model in range(4):
        for _ in range(3):
            rows = []
            for _ in range(rng.randint(3, 25)):
                x = round(rng.uniform(0.5, 50), 3)
                y = round(2 + 0.7 * x + rng.uniform(0.1, 9), 3)
                f = rng.randint(1, 4)
                rows.append((x, y, f))
            cases.append((model, rows))
            script.append(f"click FormStatistik.optRegressionModel({model})")
            script.append(f"set FormStatistik.TextBoxAnzahl {len(rows) - 1}")
            script.append("click FormStatistik.UpDown1Up")
            for r, row in enumerate(rows):
                for c, v in enumerate(row):
                    script.append(f"cell FormStatistik.Fg2 {r} {c} {v}")
            script.append("click FormStatistik.cmdCalculate")
            script.append("print FormStatistik.MSFlexGrid(1)")
    out = run(script)
    if len(out) != 15 * len(cases):
        sys.exit(f"regression: {len(out)} lines for {len(cases)} tables")
    for i, (model, rows) in enumerate(cases):
        shown = {}
        for line in out[15 * i:15 * i + 15]:
            label, value = line.split("|")
            shown[label] = float(value.replace(",", "."))
        xs, ys = [], []
        for x, y, f in rows:
            X = math.log(x) if model in (1, 3) else x
            Y = math.log(y) if model in (2, 3) else y
            xs += [X] * f
            ys += [Y] * f
        slope, intercept = statistics.linear_regression(xs, ys)
        a = math.exp(intercept) if model in (2, 3) else intercept
        expected = {
            "n": len(xs), "Sum of x": math.fsum(xs), "Sum of y": math.fsum(ys),
            "Sum of x^2": math.fsum(v * v for v in xs), "Sum of y^2": math.fsum(v * v for v in ys),
            "Sum of xy": math.fsum(p * q for p, q in zip(xs, ys)),
            "Sum of x/n": statistics.mean(xs), "Sum of y/n": statistics.mean(ys),
            "x o n": statistics.pstdev(xs), "y o n": statistics.pstdev(ys),
            "x o n-1": statistics.stdev(xs), "y o n-1": statistics.stdev(ys),
            "a": a, "b": slope, "r": statistics.correlation(xs, ys),
        }
        for label, value in expected.items():
            if not close(shown[label], value, 1e-9):
                fail(f"model {model} table {i}: {label} shows {shown[label]}, expected {value}")


# ---- binomial ----
def binomial():
    rng = random.Random(18)
    cases = [(rng.randint(1, 100), rng.randint(1, 45)) for _ in range(12)] + [(40, 10), (100, 45)]
    script = ["leaf Distribution"]
    for hundredths, n in cases:
        script += [f"set FormVerteilung.HScroll1 {hundredths}", f"set FormVerteilung.HScroll2 {n}",
                   "print FormVerteilung.Text1"]
    out = [line for line in run(script) if line.strip()]
    pos = 0
    for hundredths, n in cases:
        p = hundredths / 100
        if not out[pos].startswith("Binomial"):
            sys.exit(f"binomial: unexpected line {out[pos]!r}")
        pos += 2
        cumulative = 0.0
        for k in range(n + 1):
            fields = out[pos].split()
            pos += 1
            checked.append(1)
            exact = math.comb(n, k) * p ** k * (1 - p) ** (n - k)
            cumulative += exact
            shown_k, shown_p, shown_f = int(fields[0]), float(fields[1].rstrip("%")), float(fields[2])
            if shown_k != k or abs(shown_p - 100 * exact) > 0.01 + 1e-9 \
                    or abs(shown_f - cumulative) > 0.01 + 1e-9:
                fail(f"binomial p={p} n={n} k={k}: shows {fields}, expected {100 * exact:.4f}% "
                     f"{cumulative:.4f}")


# ---- combinatorics ----
def combinatorics():
    rng = random.Random(19)
    options = {  # (kind, repetition) -> (OptionKombi, OptionWh, answer)
        ("C", True): (2, 1, lambda n, k: math.comb(n + k - 1, k)),
        ("C", False): (2, 2, lambda n, k: math.comb(n, k)),
        ("V", True): (3, 1, lambda n, k: n ** k),
        ("V", False): (3, 2, lambda n, k: math.perm(n, k)),
        ("P", False): (1, 2, lambda n, k: math.factorial(n)),
    }
    cases = []
    script = ["leaf Combinatorics"]
    for key, (kombi, wh, answer) in options.items():
        for _ in range(8):
            n = rng.randint(1, 170)
            k = rng.randint(1, min(n, 40) if key != ("V", True) else 100)
            if key == ("C", True):
                n = rng.randint(1, 85)
                k = rng.randint(1, 85)
            exact = answer(n, k)
            if exact > 1.7e308:
                continue
            cases.append((key, n, k, exact))
            script += [f"click FormKombinatorik.OptionKombi({kombi})",
                       f"click FormKombinatorik.OptionWh({wh})",
                       f"set FormKombinatorik.Text(1) {n}"]
            if key[0] != "P":
                script.append(f"set FormKombinatorik.Text(2) {k}")
            script += ["click FormKombinatorik.CommandBerechnen", "print FormKombinatorik.Text(3)"]
    # Permutations with repetition: groups of a word.
    for _ in range(6):
        groups = [rng.randint(1, 12) for _ in range(rng.randint(1, 8))]
        n = sum(groups) + rng.randint(0, 5)
        if n > 170:
            continue
        exact = math.factorial(n) // math.prod(math.factorial(g) for g in groups)
        cases.append((("P", True), n, groups, exact))
        script += ["click FormKombinatorik.OptionKombi(1)", "click FormKombinatorik.OptionWh(1)",
                   f"set FormKombinatorik.TextBoxAnzahl {len(groups) - 1}",
                   "click FormKombinatorik.UpDown1Up"]
        script += [f"cell FormKombinatorik.Fg2 {r} 0 {g}" for r, g in enumerate(groups)]
        script += [f"set FormKombinatorik.Text(1) {n}", "click FormKombinatorik.CommandBerechnen",
                   "print FormKombinatorik.Text(3)"]
    out = run(script)
    for (key, n, k, exact), shown in zip(cases, out):
        if not close(float(shown), float(exact), 1e-12):
            fail(f"combinatorics {key} N={n} k={k}: shows {shown}, expected {exact}")


# ---- fractions ----
def fractions():
    rng = random.Random(20)
    cases = []
    script = ["leaf Fractions"]
    for _ in range(40):
        boxes = [rng.choice([0, rng.randint(-5, 5)]), rng.randint(0, 99), rng.randint(1, 99),
                 rng.choice([0, rng.randint(0, 5)]), rng.randint(0, 99), rng.randint(1, 99)]
        op = rng.choice("+-x/")
        if op == "/" and boxes[4] == 0 and boxes[3] == 0:
            boxes[4] = 1
        cases.append((boxes, op))
        script += [f"set FormBruchRechnung.Text({i + 1}) {'' if v == 0 else v}"
                   for i, v in enumerate(boxes)]
        script += [f"set FormBruchRechnung.txtFunction {op}", "click FormBruchRechnung.CommandBerechnen",
                   "print FormBruchRechnung.Label1(5)", "print FormBruchRechnung.Label1(6)",
                   "print FormBruchRechnung.Label1(10)", "messages"]
    out = run(script)
    pos = 0
    for boxes, op in cases:
        def mixed(w, n, d):
            value = Fraction(n, d)
            return (abs(w) + value) * (1 if w > 0 else -1) if w else value
        a = mixed(*boxes[:3])
        b = mixed(*boxes[3:])
        expected = {"+": a + b, "-": a - b, "x": a * b, "/": a / b if b else None}[op]
        lines = out[pos:pos + 3]
        pos += 3
        if pos < len(out) and "|" in out[pos]:
            if expected is not None:
                fail(f"fraction {boxes} {op}: message {out[pos]}")
            pos += 1
            continue
        checked.append(1)
        shown = Fraction(int(lines[0]), int(lines[1]))
        if shown != expected or abs(float(lines[2]) - float(expected)) > 0.5e-7:
            fail(f"fraction {boxes} {op}: shows {lines}, expected {expected}")


# ---- GCD and LCM ----
def whole_numbers():
    rng = random.Random(21)
    cases = []
    script = ["leaf GCF LMC"]
    for _ in range(30):
        a, b = rng.randint(1, 9999999999), rng.randint(1, 99999)
        if rng.random() < 0.5:
            g = rng.randint(1, 99999)
            a, b = g * rng.randint(1, 9999), g * rng.randint(1, 9999)
        mode = rng.choice([2, 3])
        cases.append((mode, a, b))
        script += [f"click FormKgV_GgT.Option1({mode})", f"set FormKgV_GgT.Text(1) {a}",
                   f"set FormKgV_GgT.Text(2) {b}", "click FormKgV_GgT.Command1",
                   "print FormKgV_GgT.Text(3)"]
    factor_cases = [rng.randint(2, 9999999999) for _ in range(15)] + [9999999967, 9998000099]
    script.append("click FormKgV_GgT.Option1(1)")
    for v in factor_cases:
        script += [f"set FormKgV_GgT.Text(1) {v}", "click FormKgV_GgT.Command1",
                   "print FormKgV_GgT.TextAusgabe"]
    out = run(script)
    for (mode, a, b), shown in zip(cases, out):
        expected = general(math.lcm(a, b) if mode == 2 else math.gcd(a, b))
        checked.append(1)
        if shown != expected:
            fail(f"{'LCM' if mode == 2 else 'GCD'}({a}, {b}): shows {shown}, expected {expected}")
    for v, shown in zip(factor_cases, out[len(cases):]):
        factors, rest, d = [], v, 2
        while d * d <= rest:
            while rest % d == 0:
                factors.append(d)
                rest //= d
            d += 1
        if rest > 1:
            factors.append(rest)
        text = " x ".join(str(f) for f in factors) + " "
        if len(factors) == 1:
            text = "1 x " + text
        checked.append(1)
        if shown.rstrip("\n") != text:
            fail(f"factors of {v}: shows {shown!r}, expected {text!r}")


for check in (regression, binomial, combinatorics, fractions, whole_numbers):
    check()
for f in failures:
    print(f)
print(f"{len(checked)} values compared, {len(failures)} differences")
sys.exit(1 if failures else 0)
