#!/usr/bin/python3
"""Writes horizons.h: JPL's vectors of the four moons from Jupiter's centre at 40 epochs of
2000-2022 drawn with a fixed seed from the Horizons files of ../shared/ephemeris/horizons/,
for the test of moonscope-events --positions.

Usage: tests/app/events/reference/write_horizons_fixture.py [HORIZONS_DIR] \
           > tests/app/events/reference/horizons.h
"""
import random
import re
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else "../shared/ephemeris/horizons"
number = r"\s*=\s*([-+0-9.E]+)"


def states(path):
    """The file's states by TDB Julian day: (x, y, z) in AU and (vx, vy, vz) in AU/day."""
    text = open(path).read()
    body = text[text.index("$$SOE") + 5:text.index("$$EOE")]
    found = {}
    for block in re.finditer(r"([0-9.]+) = A\.D\.[^\n]*\n(.*?)\n(.*?)\n", body):
        values = [float(v) for v in re.findall(number, block.group(2) + block.group(3))]
        found[float(block.group(1))] = values
    return found


moons = [states(f"{folder}/jm{m}.txt") for m in range(4)]
first, last = 2451544.5, 2459945.5  # 2000-01-01, 2023-01-01
epochs = sorted(e for e in moons[0] if first <= e < last)
chosen = sorted(random.Random(24).sample(epochs, 40))

print("#pragma once")
print()
print("// Written by write_horizons_fixture.py from JPL Horizons' vectors of each moon from")
print("// Jupiter's centre (its jup365 satellite ephemeris; geometric, ICRF, AU and AU/day, at")
print("// 12:00 TDB), as ../shared/ephemeris/horizons/ carries them; do not edit.")
print("namespace horizons {")
print()
print("struct States {")
print("    double tdbJulianDay;")
print("    double state[4][6];  // Io .. Callisto: x, y, z, vx, vy, vz")
print("};")
print("inline constexpr States states[] = {")
for epoch in chosen:
    rows = ", ".join("{" + ", ".join(repr(v) for v in moon[epoch]) + "}" for moon in moons)
    print(f"    {{{epoch!r}, {{{rows}}}}},")
print("};")
print()
print("}  // namespace horizons")
