#!/usr/bin/env python3
"""Cross-checks the loan window's schedule against Python's decimal module, whose default
context (28 significant digits, halves to even) is the window's arithmetic.

For each loan of the table the reference grid is built here, the driver fills FormKredit
with the same inputs and prints its grid, and every cell must agree.

usage: loan_crosscheck.py DRIVER
"""
import subprocess
import sys
from decimal import Decimal, getcontext

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "Octomber", "November", "Deceamber"]

LOANS = [  # years, rate, principal, tax, insurance, first year
    ("10", "6", "100000", "", "", "2024"),
    ("10", "6", "100003", "", "", "2024"),
    ("10", "6", "100001", "1200", "600", "2000"),
    ("1", "0", "1200", "", "", "2024"),
    ("1", "7.25", "5000.5", "", "", "1999"),
    ("2", "6", "10000", "", "", "2024"),
    ("30", "4.5", "250000", "2400", "900", "2025"),
    ("15", "0.01", "999999999999", "", "", "0"),
]


def cents(value):
    text = str(value.quantize(Decimal("0.01")))
    return "0.00" if text == "-0.00" else text


def reference(years, rate, principal, tax, insurance, first):
    assert getcontext().prec == 28
    tax = tax or "0"
    insurance = insurance or "0"
    first = int(first or "0")
    years = int(years)
    P = Decimal(principal)
    i = Decimal(rate) / 1200
    n = years * 12
    M = P / n if i == 0 else P * i / (1 - (1 + i) ** -n)
    grid = {}

    def put(row, col, text):
        grid.setdefault(row, ["", "", "", "", ""])[col] = text

    put(1, 0, "Montly PayMent: "); put(1, 1, cents(M))
    put(2, 0, "Tax: "); put(2, 1, tax)
    put(3, 0, "Annual Insur: "); put(3, 1, insurance)
    put(4, 0, "---------------------"); put(4, 1, "-------------")
    total = Decimal(cents(M)) + Decimal(insurance) / 12 + Decimal(tax) / 12
    put(5, 0, "Total Amount To Pay Monthly ="); put(5, 1, cents(total))
    for c, h in enumerate(["Year ", "Month ", "Interest ", "Principal ", "Balance "]):
        put(7, c, h)
    balance = P
    charged = float(P)  # the balance interest is charged on, kept as a double
    year_i = year_p = total_i = total_p = Decimal(0)
    done = 0
    rows = None
    for k in range(1, n + 1):
        row = 7 + k + 3 * done
        interest = Decimal(charged) * i
        part = M - interest
        balance = balance - part
        charged = float(Decimal(charged) - part)
        year_i += interest; year_p += part; total_i += interest; total_p += part
        for c, t in enumerate([str(first + done), MONTHS[(k - 1) % 12], cents(interest),
                               cents(part), cents(balance)]):
            put(row, c, t)
        if k % 12:
            continue
        for c, t in enumerate(["----------------------", "-----------------", "----------",
                               "----------", "----------"]):
            put(row + 1, c, t)
        for c, t in enumerate([str(first + done), "Total End Of Year", cents(year_i),
                               cents(year_p), cents(balance)]):
            put(row + 2, c, t)
        year_i = year_p = Decimal(0)
        done += 1
        if done == years:
            rows = row + 10
            ti, tp = Decimal(cents(total_i)), Decimal(cents(total_p))
            put(row + 4, 1, "Total Summary:")
            for r, (a, b) in enumerate([("Total Monthly Payment: ", cents(M)),
                                        ("Total Interest: ", cents(ti)),
                                        ("Total Principal", cents(tp)),
                                        ("Total Payment Pay:", cents(ti + tp))]):
                put(row + 5 + r, 0, a); put(row + 5 + r, 1, b)
    return ["|".join(grid.get(r, [""] * 5)) for r in range(rows)]


def driver_grid(driver, loan):
    script = ["open FormRechner", "leaf Loan"]
    for field, value in zip(range(1, 7), loan):
        script.append(f"set FormKredit.Text{field} {value}" if value else
                      f"set FormKredit.Text{field}")
    script += ["click FormKredit.Command1", "messages", "print FormKredit.MSHFlexGrid1"]
    out = subprocess.run([driver], input="\n".join(script) + "\n", capture_output=True,
                         text=True, timeout=600)
    if out.returncode != 0:
        sys.exit(f"driver failed ({out.returncode}): {out.stdout[-2000:]}{out.stderr[-2000:]}")
    return out.stdout.splitlines()


def main():
    driver = sys.argv[1]
    failures = 0
    cells = 0
    for loan in LOANS:
        want = reference(*loan)
        got = driver_grid(driver, loan)
        if len(got) != len(want):
            print(f"{loan}: {len(got)} rows, expected {len(want)}")
            failures += 1
        for r, (g, w) in enumerate(zip(got, want)):
            cells += 5
            if g != w:
                print(f"{loan} row {r}:\n  got      {g}\n  expected {w}")
                failures += 1
                if failures > 20:
                    sys.exit(1)
    print(f"{len(LOANS)} loans, {cells} cells compared, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
