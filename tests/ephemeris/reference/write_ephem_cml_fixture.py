#!/usr/bin/python3
"""Writes ephem_cml.h: Jupiter's central meridian longitudes in Systems I and II that Debian's
python3-ephem gives at seeded random moments of 2001-2039, and the moments of 2027-01-05 to
2027-01-08 when its System II longitude is 65 degrees, for the Red Spot's tests.

Usage: tests/ephemeris/reference/write_ephem_cml_fixture.py > tests/ephemeris/reference/ephem_cml.h
"""
import math
import random

import ephem

rng = random.Random(26)
start, end = ephem.Date("2001/1/1"), ephem.Date("2040/1/1")
jupiter = ephem.Jupiter()


def cml_ii(date, at_tt):
    date = ephem.Date(date)
    jupiter.compute(ephem.Date(date + ephem.delta_t(date) * ephem.second) if at_tt else date)
    return math.degrees(jupiter.cmlII)


def off(date, longitude, at_tt):
    """System II longitude less the one sought, within -180..180."""
    return (cml_ii(date, at_tt) - longitude + 180) % 360 - 180


print("#pragma once")
print()
print("// Written by write_ephem_cml_fixture.py from python3-ephem " + ephem.__version__ +
      "; do not edit.")
print("namespace ephem {")
print()
print("struct CentralMeridian {")
print("    double utJulianDay, systemI, systemII;  // degrees")
print("};")
print("inline constexpr CentralMeridian centralMeridians[] = {")
for _ in range(60):
    date = ephem.Date(start + rng.random() * (end - start))
    jupiter.compute(date)
    print("    {%.17g, %.17g, %.17g}," % (ephem.julian_date(date), math.degrees(jupiter.cmlI),
                                         math.degrees(jupiter.cmlII)))
print("};")
print()
longitude = 65.0
print("// When System II %.1f crosses the central meridian, 2027-01-05 to 2027-01-08 (UT)." %
      longitude)
print("inline constexpr double systemIILongitude = %.1f;" % longitude)
step = ephem.hour / 4
for name, at_tt in (("systemIITransits", False), ("systemIITransitsAtTt", True)):
    print("inline constexpr double %s[] = {" % name)
    date = ephem.Date("2027/1/5")
    while date < ephem.Date("2027/1/8"):
        a, b = date, date + step
        # Rising through zero, not the jump from +180 to -180.
        if off(a, longitude, at_tt) < 0 <= off(b, longitude, at_tt) < 90:
            for _ in range(50):
                mid = (a + b) / 2
                a, b = (mid, b) if off(mid, longitude, at_tt) < 0 else (a, mid)
            print("    %.17g," % ephem.julian_date(ephem.Date((a + b) / 2)))
        date += step
    print("};")
print()
print("}  // namespace ephem")
