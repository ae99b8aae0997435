#!/usr/bin/python3
"""Writes horizons.h: JPL's positions of the four moons (Horizons, jup365: the vectors of
shared/ephemeris/horizons/ beside the repository, whose README gives their frame) at 60 seeded
random epochs of the 5001 there, 1931-2068, for the test of the orbit correction.

Usage: tests/ephemeris/reference/write_horizons_fixture.py [SHARED_EPHEMERIS_FOLDER] \\
           > tests/ephemeris/reference/horizons.h
"""
import random
import re
import sys
from pathlib import Path

shared = Path(sys.argv[1]) if len(sys.argv) > 1 else \
    Path(__file__).resolve().parents[4] / 'shared' / 'ephemeris'
states = []
for m in range(4):
    text = (shared / 'horizons' / f'jm{m}.txt').read_text()
    body = text[text.index('$$SOE') + 5:text.index('$$EOE')]
    states.append(re.findall(r'^(\d+\.\d+) = A\.D\..*\n X =\s*(\S+) Y =\s*(\S+) Z =\s*(\S+)',
                             body, re.M))
chosen = sorted(random.Random(24).sample(range(len(states[0])), 60))

print('#pragma once')
print()
print('// Written by write_horizons_fixture.py from JPL Horizons\' vectors of the moons from')
print('// Jupiter\'s centre (jup365, geometric, ICRF, AU) at 12:00 TDB; do not edit.')
print('namespace horizons {')
print()
print('struct Positions {')
print('    double tdbJulianDay;')
print('    double moonsAu[4][3];  // Io .. Callisto')
print('};')
print('inline constexpr Positions positions[] = {')
for k in chosen:
    assert len({states[m][k][0] for m in range(4)}) == 1
    moons = ', '.join('{' + ', '.join(states[m][k][1:]) + '}' for m in range(4))
    print(f'    {{{states[0][k][0]}, {{{moons}}}}},')
print('};')
print()
print('}  // namespace horizons')
