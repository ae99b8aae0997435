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
import math
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
bench = here.parents[1] / 'bench'
tests = here.parents[1] / 'tests' / 'ephemeris' / 'reference'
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


def write(path, text):
    formatted = subprocess.run(['clang-format', f'--assume-filename={path}'], input=text,
                               capture_output=True, text=True, check=True,
                               cwd=here.parents[1]).stdout
    path.write_text(formatted)


def l12_truncated():
    """The 75 largest terms, which the program summed before the whole theory: kept for the
    benchmark that measures the whole theory's cost against them."""
    table = rows('l12_terms.csv')
    series = []
    for moon in moons:
        series.append(''.join(
            terms(f'{moon}_{element}',
                  [r for r in table if r['moon'] == moon and r['element'] == element])
            for element in ['a', 'l', 'z', 'zeta']))
    elements = {r['moon']: r for r in rows('l12_elements.csv')}
    moon_rows = ''.join(
        f'    {{{e["mu"]}, {e["lambda0"]}, {e["lambda_rate"]}, {m}_a, {m}_l, {m}_z, {m}_zeta, {{}}}},\n'
        for m, e in ((m, elements[m]) for m in moons))
    write(bench / 'l12_75_terms.cpp', f"""\
// The L1.2 theory of the Galilean satellites by Duriez, Lainey and Vienne (IMCCE), truncated to
// its 75 largest terms, without its long-period polynomials.
{notice.replace('beside this file', 'in ephemeris/figures/')}
#include "bench/l12_75_terms.h"

namespace bench {{
namespace {{

using ephemeris::figures::Term;

{chr(10).join(series)}
}}  // namespace

const ephemeris::figures::MoonSeries l12Moons75Terms[4] = {{
{moon_rows}}};

}}  // namespace bench
""")


def fortran(text):
    """A number as the theory's files write it (0.1D+01) as the shortest C++ literal that
    reads back to the same double."""
    return repr(float(text.replace('D', 'e')))


def l12_full():
    """The whole theory, every term of every series and the long-period Chebyshev
    polynomials, from the file its authors distribute."""
    lines = (shared / 'l1.2-full' / 'GalileanL1.2.dat').read_text().splitlines()
    at = lambda start: next(i for i, line in enumerate(lines) if line.strip().startswith(start))
    mu = lines[at('masses') + 1].split()
    psi, inclination = (float(x.replace('D', 'e')) for x in lines[at('rotations') + 1].split())
    polynomials = next(i for i, line in enumerate(lines) if '= T1, T2' in line)
    series, moon_rows = [], []
    for s, moon in enumerate(moons):
        arrays = []
        for element, name in [('a', 'a'), ('L', 'l'), ('z', 'z'), ('zeta', 'zeta')]:
            i = next(i for i, line in enumerate(lines)
                     if line.split()[:4] == ['sat', str(s + 1), 'var', element])
            count = int(lines[i + 1].split()[0])
            i += 2
            if element == 'L':
                lambda0, rate = (fortran(x) for x in lines[i].split()[1:3])
                i += 1
            body = ''.join('    {%s, %s, %s},\n' % tuple(fortran(x) for x in line.split()[1:4])
                           for line in lines[i:i + count])
            arrays.append(f'constexpr Term {moon}_{name}[] = {{\n{body}}};\n')
        series.append(''.join(arrays))
        # After the line of T1 and T2, each moon's block: its name, the columns' names, 9 rows.
        c = polynomials + 1 + 12 * s
        assert lines[c].split() == ['satellite', str(s + 1)], lines[c]
        chebyshev = ''.join('{%s},\n' % ', '.join(fortran(x) for x in line.split()[1:])
                            for line in lines[c + 2:c + 11])
        moon_rows.append(f'    {{{fortran(mu[s])}, {lambda0}, {rate}, {moon}_a, {moon}_l, '
                         f'{moon}_z, {moon}_zeta,\n {{{chebyshev}}}}},\n')
    years = [fortran(x) for x in lines[polynomials].split()[:2]]
    # v_EQJ = M^T v from the theory's two angles: a turn by I about the x axis, then by Psi
    # about the z axis.
    cp, sp, ci, si = math.cos(psi), math.sin(psi), math.cos(inclination), math.sin(inclination)
    matrix = [[cp, sp, 0.0], [-sp * ci, cp * ci, si], [sp * si, -cp * si, ci]]
    matrix_rows = ''.join('    {%s},\n' % ', '.join(repr(x) for x in row) for row in matrix)
    write(here / 'l12.cpp', f"""\
// The L1.2 theory of the Galilean satellites by Duriez, Lainey and Vienne (IMCCE), whole: every
// term of its series and its Chebyshev polynomials for the very long periods.
// Figures from the theory's files as its authors distribute them (GalileanL1.2.dat), carried in
// the source repository of astronomy-engine; copyright (c) 2019-2023 Don Cross, under the MIT
// licence whose notice is LICENCE-astronomy-engine.txt beside this file.

#include "ephemeris/figures/l12.h"

namespace ephemeris::figures {{
namespace {{

{chr(10).join(series)}
}}  // namespace

const MoonSeries l12Moons[4] = {{
{''.join(moon_rows)}}};

const double l12ChebyshevYears[2] = {{{years[0]}, {years[1]}}};

// From the angles Psi = {repr(psi)} and I = {repr(inclination)} rad.
const double l12EquatorToJ2000[3][3] = {{
{matrix_rows}}};

}}  // namespace ephemeris::figures
""")


def l12_authors_test():
    """The positions block of the authors' own output of the theory, for the tests to meet."""
    lines = (shared / 'l1.2-full' / 'TestL1.2.res').read_text().splitlines()
    first = next(i for i, line in enumerate(lines) if line.strip().startswith('positions velocities'))
    rows, moon = [], None
    for line in lines[first + 1:]:
        words = line.split()
        if not words:
            break
        if words[0] == 'satellite':
            moon = int(words[1]) - 1
            continue
        numbers = [repr(float(w.replace('D', 'e'))) for w in words]
        rows.append(f'    {{{moon}, {numbers[0]}, {{{", ".join(numbers[1:4])}}}, '
                    f'{{{", ".join(numbers[4:7])}}}}},\n')
    write(tests / 'l12_authors_test.h', f"""\
// The L1.2 theory's own test output, as its authors distribute it with the theory
// (TestL1.2.res): each moon at TT Julian days, position (AU) and velocity (AU/day) in the
// Earth's mean equator and equinox of J2000, to ten significant digits.
// Written by ephemeris/figures/make_figures.py.
#pragma once

namespace l12_authors {{

struct State {{
    int moon;
    double ttJulianDay;
    double positionAu[3], velocityAuPerDay[3];
}};

inline constexpr State states[] = {{
{''.join(rows)}}};

}}  // namespace l12_authors
""")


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
    write(here / 'vsop87.cpp', f'''\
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
    write(here / 'delta_t.cpp', f'''\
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
    write(here / 'delta_t_record.cpp', f'''\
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


l12_full()
l12_truncated()
l12_authors_test()
vsop87()
delta_t()
delta_t_record()
