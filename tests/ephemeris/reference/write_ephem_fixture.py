#!/usr/bin/python3
"""Writes ephem.h: the moons' offsets from Jupiter that Debian's python3-ephem gives at seeded
random moments of 2001-2039 (its tables of the moons end in 2040), for the ephemeris tests.

Usage: tests/ephemeris/reference/write_ephem_fixture.py > tests/ephemeris/reference/ephem.h
"""
import random

import ephem

rng = random.Random(17)
start, end = ephem.Date("2001/1/1"), ephem.Date("2040/1/1")
moons = [ephem.Io(), ephem.Europa(), ephem.Ganymede(), ephem.Callisto()]

print("#pragma once")
print()
print("// Written by write_ephem_fixture.py from python3-ephem " + ephem.__version__ + "; do not edit.")
print("namespace ephem {")
print()
print("// ephem counts in Jupiter radii of 71398 km; its x is celestial east +, its y south +.")
print("inline constexpr double jupiterRadiusKm = 71398;")
print()
print("struct Offsets {")
print("    double utJulianDay;")
print("    double xy[4][2];")
print("};")
print("inline constexpr Offsets offsets[] = {")
for _ in range(40):
    date = ephem.Date(start + rng.random() * (end - start))
    xy = []
    for moon in moons:
        moon.compute(date)
        xy.append("{%.17g, %.17g}" % (moon.x, moon.y))
    print("    {%.17g, {%s}}," % (ephem.julian_date(date), ", ".join(xy)))
print("};")
print()
print("}  // namespace ephem")
