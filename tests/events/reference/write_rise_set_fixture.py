#!/usr/bin/python3
"""Writes rise_set.h: the next setting, rising and transit of the Sun and of Jupiter after
noon UT at four sites on four dates of 2027, as Debian's python3-ephem gives them (the top of
the body on the horizon, refraction for 1010 mbar and 15 C), for the rise and set tests.

Usage: tests/events/reference/write_rise_set_fixture.py > tests/events/reference/rise_set.h
"""
import ephem

sites = [(52.52, 13.40), (-33.87, 151.21), (69.65, 18.96), (-0.18, -78.47)]
dates = ["2027/1/3 12:00", "2027/3/27 12:00", "2027/6/21 12:00", "2027/9/23 12:00"]


def julian_day(date):
    return float(date) + 2415020.0


print("#pragma once")
print()
print("// Written by write_rise_set_fixture.py from python3-ephem " + ephem.__version__ + "; do not edit.")
print("namespace ephem_rise_set {")
print()
print("// UT Julian days; 0 where the body neither rises nor sets within a day.")
print("struct Times {")
print("    double latitude, longitude, fromUt;")
print("    double sun[3], jupiter[3];  // setting, rising, transit")
print("};")
print("inline constexpr Times times[] = {")
for lat, lon in sites:
    for date in dates:
        observer = ephem.Observer()
        observer.lat, observer.lon, observer.elevation = str(lat), str(lon), 0
        observer.pressure, observer.temp, observer.date = 1010, 15, date
        bodies = []
        for body in (ephem.Sun(), ephem.Jupiter()):
            found = []
            for next_one in (observer.next_setting, observer.next_rising, observer.next_transit):
                try:
                    found.append("%.6f" % julian_day(next_one(body)))
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    found.append("0")
            bodies.append("{" + ", ".join(found) + "}")
        print("    {%.2f, %.2f, %.1f, %s, %s}," % (lat, lon, julian_day(ephem.Date(date)), bodies[0], bodies[1]))
print("};")
print()
print("}  // namespace ephem_rise_set")
