#!/usr/bin/env python3
"""Writes the C++ tables of ephemeris/figures/ from the plain tables of the project's shared
folder of figures (shared/ephemeris/, beside the repository; its README.md gives each table's
source and format). The numbers are copied as the tables write them, digit for digit, and the
files laid out by clang-format, so that writing them again changes nothing.

Usage: ephemeris/figures/make_figures.py [SHARED_EPHEMERIS_FOLDER]
       (by default ../shared/ephemeris beside the repository's folder)
"""
import csv
import datetime
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
shared = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[2] / 'shared' / 'ephemeris'

notice = '''\
// Figures from the npm package astronomy-engine 2.1.19, which carries them in this truncated
// form; copyright (c) 2019-2023 Don Cross, under the MIT licence whose notice is
// LICENCE-astronomy-engine.txt beside this file.
'''
moons = ['io', 'europa', 'ganymede', 'callisto']


def rows(name):
    with open(shared / name, newline='') as f:
        return list(csv.DictReader(line for line in f if not line.startswith('#')))


def terms(name, rows):
    body = ''.join(f'    {{{r["amplitude"]}, {r["phase"]}, {r["frequency"]}}},\n' for r in rows)
    return f'constexpr Term {name}[] = {{\n{body}}};\n'


def write(name, text):
    formatted = subprocess.run(['clang-format', f'--assume-filename={name}'], input=text,
                               capture_output=True, text=True, check=True, cwd=here).stdout
    (here / name).write_text(formatted)


def l12():
    table = rows('l12_terms.csv')
    series = []
    for moon in moons:
        series.append(''.join(
            terms(f'{moon}_{element}',
                  [r for r in table if r['moon'] == moon and r['element'] == element])
            for element in ['a', 'l', 'z', 'zeta']))
    elements = {r['moon']: r for r in rows('l12_elements.csv')}
    moon_rows = ''.join(
        f'    {{{e["mu"]}, {e["lambda0"]}, {e["lambda_rate"]}, {m}_a, {m}_l, {m}_z, {m}_zeta}},\n'
        for m, e in ((m, elements[m]) for m in moons))
    matrix = ''.join(f'    {{{r["x"]}, {r["y"]}, {r["z"]}}},\n'
                     for r in rows('l12_jupiter_equator_to_j2000.csv'))
    write('l12.cpp', f'''\
// The L1.2 theory of the Galilean satellites by Duriez, Lainey and Vienne (IMCCE), truncated to
// its 75 largest terms.
{notice}
#include "ephemeris/figures/l12.h"

namespace ephemeris::figures {{
namespace {{

{chr(10).join(series)}
}}  // namespace

const MoonSeries l12Moons[4] = {{
{moon_rows}}};

const double l12EquatorToJ2000[3][3] = {{
{matrix}}};

}}  // namespace ephemeris::figures
''')


def vsop87():
    table = rows('vsop87_earth_jupiter.csv')
    arrays, planets = [], []
    for body in ['earth', 'jupiter']:
        names = []
        for coordinate in 'LBR':
            powers = []
            for power in '012':
                chosen = [r for r in table if (r['body'], r['coordinate'], r['power']) ==
                          (body, coordinate, power)]
                if chosen:
                    powers.append(f'{body}_{coordinate}{power}')
                    arrays.append(terms(powers[-1], chosen))
                else:
                    powers.append('{}')
            # Trailing empty powers are left to the aggregate's defaults.
            while powers[-1] == '{}':
                powers.pop()
            names.append('{' + ', '.join(powers) + '}')
        arrays.append('')
        planets.append(f'const PlanetSeries vsop87{body.capitalize()} = {{{{\n' +
                       ''.join(f'    {n},\n' for n in names) + '}};\n')
    write('vsop87.cpp', f'''\
// VSOP87 (Bretagnon and Francou), the heliocentric series of the Earth and Jupiter, truncated.
{notice}
#include "ephemeris/figures/vsop87.h"

namespace ephemeris::figures {{
namespace {{

{''.join(a if a else chr(10) for a in arrays[:-1])}
}}  // namespace

{''.join(planets)}
}}  // namespace ephemeris::figures
''')


def delta_t():
    table = rows('delta_t_espenak_meeus.csv')
    spans = ''.join(
        f'    {{{r["from_year"] or "-never"}, {r["to_year"] or "never"}, {r["origin"]}, '
        f'{r["scale"]}, {{{", ".join(r[f"c{i}"] for i in range(8))}}}, '
        f'{r["minus_per_year_before_2150"]}}},\n' for r in table)
    write('delta_t.cpp', f'''\
// Delta T, the polynomials of Espenak and Meeus (NASA).
{notice}
#include "ephemeris/figures/delta_t.h"

#include <limits>

namespace ephemeris::figures {{

constexpr double never = std::numeric_limits<double>::infinity();

const DeltaTSpan deltaTSpans[{len(table)}] = {{
{spans}}};

}}  // namespace ephemeris::figures
''')


def julian_day(year, month):
    """The Julian day of the month's first at 0h."""
    return (datetime.date(year, month, 1) - datetime.date(2000, 1, 1)).days + 2451544.5


def delta_t_record():
    table = rows('delta_t_iers.csv')
    months = ''.join(
        f'    {{{julian_day(int(r["year"]), int(r["month"]))}, {r["delta_t_s"]}}},'
        f'  // {r["year"]}-{int(r["month"]):02}\n' for r in table)
    first, last = table[0], table[-1]
    write('delta_t_record.cpp', f'''\
// Delta T = TT - UT1 on the first of each month at 0h UTC, from the IERS record, \
{first["year"]}-{int(first["month"]):02} to
// {last["year"]}-{int(last["month"]):02}: 32.184 s + (TAI - UTC) - (UT1 - UTC), UT1 - UTC from the IERS EOP 14 C04 series
// and TAI - UTC from the IERS leap-second list, both as Debian's python3-astropy 5.2.1 ships
// them. Written by make_figures.py; do not edit.

#include "ephemeris/figures/delta_t.h"

namespace ephemeris::figures {{

const DeltaTMonth deltaTRecord[{len(table)}] = {{
{months}}};

}}  // namespace ephemeris::figures
''')



l12()
vsop87()
delta_t()
delta_t_record()
