#!/usr/bin/python3
"""Measures our moons against JPL's ephemeris of them and fits a small correction of each
moon's orbit to it.

JPL's vectors (Horizons, jup365, every 10 days 1931-2068, shared/ephemeris/horizons/ beside the
repository; its README gives their frame) are set beside ours as tools/jpl_residuals prints
them. Each difference is taken into the moon's own directions in the theory's frame: radial,
along its orbit, and across it (along Jupiter's pole). The correction is a few terms added to
the theory's elements (semi-major axis, mean longitude, eccentricity and inclination vectors),
each of the form t^n (c cos A + s sin A), A an argument of the theory, t in Julian centuries
since 1950; to first order in the small eccentricities and inclinations each term moves the
moon radially, along or across its orbit by a known multiple of it, so the terms are fitted
by linear least squares, on 1931-1999 only. The years 2000-2068, which the fit does not see,
judge it.

Usage: tools/fit_orbit_correction.py BUILD_FOLDER [--write] [--plot PNG] [--shared FOLDER]
  Without --write it measures the build's ephemeris as it is: each moon's median and worst
  distance from JPL over 1931-2068 and over each half. With --write it fits the theory alone
  (the build's tools/jpl_residuals --theory), writes ephemeris/figures/orbit_correction.cpp,
  rebuilds the tool and measures the corrected ephemeris. --plot draws each moon's distance
  from JPL over the years before and after the correction.
"""
import argparse
import math
import re
import subprocess
from pathlib import Path

import numpy as np

repo = Path(__file__).resolve().parents[1]
moons = ['Io', 'Europa', 'Ganymede', 'Callisto']
au_km = 149597870.7
epoch_jd = 2433282.5  # the theory's t = 0, 1950-01-01 00:00 TT
split_jd = 2451544.5  # 2000-01-01: fitted before, judged after


def read_horizons(folder):
    """JPL's epochs (JD TDB) and each moon's positions in km, ICRF, from Jupiter's centre."""
    epochs, positions = None, []
    for m in range(4):
        text = (folder / f'jm{m}.txt').read_text()
        body = text[text.index('$$SOE') + 5:text.index('$$EOE')]
        days = [float(d) for d in re.findall(r'^(\d+\.\d+) = A\.D\.', body, re.M)]
        xyz = re.findall(r'X =\s*(\S+) Y =\s*(\S+) Z =\s*(\S+)', body)
        assert len(days) == len(xyz)
        epochs = np.array(days) if epochs is None else epochs
        assert np.array_equal(epochs, np.array(days))
        positions.append(np.array(xyz, dtype=float) * au_km)
    return epochs, np.array(positions)


def ours(build, epochs, theory_only):
    """Our positions at the epochs (km, J2000), and the theory's axes in that frame."""
    command = [str(build / 'tools' / 'jpl_residuals')] + (['--theory'] if theory_only else [])
    out = subprocess.run(command, input=''.join(f'{e:.6f}\n' for e in epochs),
                         capture_output=True, text=True, check=True).stdout.splitlines()
    axes = np.array(out[0].split()[1:], dtype=float).reshape(3, 3)
    rows = np.array([line.split() for line in out[1:]], dtype=float)
    assert np.allclose(rows[:, 0], epochs)
    return rows[:, 1:].reshape(len(epochs), 4, 3).transpose(1, 0, 2), axes


def theory_arguments(shared):
    """Each moon's series of the whole theory as (element, amplitude km, phase, frequency)."""
    lines = (shared / 'l1.2-full' / 'GalileanL1.2.dat').read_text().splitlines()
    series, current = {}, None
    for line in lines:
        head = re.match(r'\s*sat (\d)\s+var\s+(\w+)', line)
        if head:
            current = (int(head.group(1)) - 1, head.group(2).lower())
            series[current] = []
            continue
        if 'T1, T2' in line:
            break
        fields = line.split()
        if current and len(fields) > 20:
            series[current].append((abs(float(fields[4])), float(fields[2].replace('D', 'e')),
                                    float(fields[3].replace('D', 'e'))))
    return series


def candidates(moon, series):
    """The terms a moon's correction may take: (element, power of t, phase, frequency)."""
    terms = [('z', 1, 0.0, 0.0), ('zeta', 1, 0.0, 0.0)]
    # The largest periodic terms of each series, their amplitudes and phases refitted, and
    # for the eccentricity and inclination vectors their slow drift too (a node or a pericentre
    # that turns at a slightly other pace).
    for element, count, powers in (('l', 4, (0,)), ('a', 2, (0,)), ('z', 6, (0, 1)),
                                   ('zeta', 5, (0, 1))):
        for _, phase, frequency in sorted(series[(moon, element)], reverse=True)[:count]:
            if frequency or element in ('z', 'zeta'):
                terms += [(element, n, phase, frequency) for n in powers]
    return list(dict.fromkeys(terms))


# Every moon's correction starts from a shift and a drift of its mean longitude, a change of
# its semi-major axis, and a constant change of its eccentricity and inclination vectors. A
# quadratic of the mean longitude is left out: fitted on 69 years it runs away on the next.
base = [('l', 0, 0.0, 0.0), ('l', 1, 0.0, 0.0), ('a', 0, 0.0, 0.0), ('z', 0, 0.0, 0.0),
        ('zeta', 0, 0.0, 0.0)]


def fitted(terms, t, residual, longitude, distance, chosen):
    """The least-squares coefficients over the chosen epochs, and the remainder everywhere."""
    a = moves(terms, t, longitude, distance)
    n = len(t)
    rows = np.concatenate([np.arange(n)[chosen] + k * n for k in range(3)])
    solution, *_ = np.linalg.lstsq(a[rows], residual.reshape(-1)[rows], rcond=None)
    return solution, residual - (a @ solution).reshape(3, n)


def terms_of(t, residual, longitude, distance, year, candidates):
    """The base, and the candidates that help one at a time, chosen inside the fitted years:
    fitted on 1931-1974, a term is kept while it lowers the median plus a quarter of the worst
    distance over 1975-1999 by 3 % or more."""
    train, valid = year < 1975, (year >= 1975) & (year < 2000)

    def score(terms):
        _, rest = fitted(terms, t, residual, longitude, distance, train)
        d = np.linalg.norm(rest, axis=0)[valid]
        return np.median(d) + 0.25 * d.max()

    terms, pool = list(base), [c for c in candidates if c not in base]
    best = score(terms)
    while pool:
        trial = min(pool, key=lambda c: score(terms + [c]))
        if score(terms + [trial]) > 0.97 * best:
            break
        best = score(terms + [trial])
        terms.append(trial)
        pool.remove(trial)
    return terms


def in_orbit(difference, position, axes):
    """A difference from our position taken radially, along and across the orbit (km), with
    the moon's longitude and distance in the theory's frame."""
    x, y, z = (position @ axes.T).T
    longitude, distance = np.arctan2(y, x), np.hypot(x, y)
    dx, dy, dz = (difference @ axes.T).T
    c, s = np.cos(longitude), np.sin(longitude)
    return np.stack([c * dx + s * dy, -s * dx + c * dy, dz]), longitude, distance


def moves(terms, t_days, longitude, distance):
    """For each term's two coefficients, cosine and sine, the moon's move for a coefficient of
    1, radially, along and across its orbit (km) stacked: a column of the fit."""
    tau = t_days / 36525
    c, s = np.cos(longitude), np.sin(longitude)
    zero = np.zeros_like(t_days)
    columns = []
    for element, power, phase, frequency in terms:
        angle = phase + frequency * t_days
        grow = tau ** power
        cos_a, sin_a = grow * np.cos(angle), grow * np.sin(angle)
        if element in ('a', 'l'):
            parts = [cos_a, sin_a] if frequency else [cos_a]
            for f in parts:
                columns.append((f, zero, zero) if element == 'a' else (zero, distance * f, zero))
        else:
            # (c + i s) e^{iA}: the real and imaginary parts' changes for c, then for s.
            for re, im in ((cos_a, sin_a), (-sin_a, cos_a)):
                if element == 'z':  # k, h: the ellipse's shift and its pull along the orbit
                    columns.append((-distance * (re * c + im * s), 2 * distance * (re * s - im * c),
                                    zero))
                else:  # q, p: the orbit's tilt
                    columns.append((zero, zero, 2 * distance * (re * s - im * c)))
    return np.array([np.concatenate(col) for col in columns]).T


def coefficients_of(terms, solution):
    """The fitted (cosine, sine) of each term, 0 where a constant has no sine."""
    out, k = [], 0
    for element, power, phase, frequency in terms:
        if element in ('a', 'l') and not frequency:
            out.append((solution[k], 0.0))
            k += 1
        else:
            out.append((solution[k], solution[k + 1]))
            k += 2
    return out


def distances(epochs, jpl, mine):
    return np.linalg.norm(jpl - mine, axis=2)


def summary(label, epochs, d):
    spans = [('1931-2068', epochs > 0), ('1931-1999', epochs < split_jd),
             ('2000-2068', epochs >= split_jd)]
    print(label)
    for name, chosen in spans:
        figures = ', '.join(f'{moons[m]} {np.median(d[m, chosen]):.0f} / {d[m, chosen].max():.0f}'
                            for m in range(4))
        print(f'  {name} median / worst km: {figures}')


def write_table(path, terms_by_moon, fitted_by_moon, days):
    elements = {'a': 'semiMajorAxis', 'l': 'meanLongitude', 'z': 'eccentricity',
                'zeta': 'inclination'}
    scale = {'a': 1 / au_km, 'l': 1, 'z': 1, 'zeta': 1}
    blocks, counts = [], []
    for m in range(4):
        rows = ''.join(
            f'    {{OrbitElement::{elements[e]}, {n}, {phase!r}, {frequency!r}, '
            f'{c * scale[e]:.6e}, {s * scale[e]:.6e}}},\n'
            for (e, n, phase, frequency), (c, s) in zip(terms_by_moon[m], fitted_by_moon[m]))
        blocks.append(f'constexpr CorrectionTerm {moons[m].lower()}[] = {{\n{rows}}};\n')
        counts.append(len(terms_by_moon[m]))
    text = f'''// The correction of each moon's orbit fitted to JPL's ephemeris of the moons (Horizons,
// jup365) over 1931-1999 by tools/fit_orbit_correction.py, which wrote this file; do not edit.

#include "ephemeris/figures/orbit_correction.h"

namespace ephemeris::figures {{
namespace {{

{chr(10).join(blocks)}
}}  // namespace

const std::span<const CorrectionTerm> orbitCorrections[4] = {{io, europa, ganymede, callisto}};

const double orbitCorrectionDays[2] = {{{float(days[0])!r}, {float(days[1])!r}}};

}}  // namespace ephemeris::figures
'''
    formatted = subprocess.run(['clang-format', f'--assume-filename={path}'], input=text,
                               capture_output=True, text=True, check=True, cwd=repo).stdout
    path.write_text(formatted)


def plot(path, epochs, before, after, labels):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    years = 2000 + (epochs - 2451545.0) / 365.25
    figure, panels = plt.subplots(4, 1, figsize=(9, 10), sharex=True)
    for m, panel in enumerate(panels):
        panel.plot(years, before[m], ',', color='tab:gray', label=labels[0])
        panel.plot(years, after[m], ',', color='tab:blue', label=labels[1])
        panel.axvline(2000, color='black', linewidth=0.8)
        panel.set_ylabel(f'{moons[m]}, km')
        panel.set_ylim(0, max(400, np.percentile(before[m], 99.5)))
        panel.grid(alpha=0.3)
    panels[0].set_title('Distance from JPL (Horizons, jup365): fitted before 2000, judged after')
    panels[0].legend(loc='upper left', markerscale=30)
    panels[-1].set_xlabel('year')
    figure.tight_layout()
    figure.savefig(path, dpi=80)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('build', type=Path)
    parser.add_argument('--write', action='store_true')
    parser.add_argument('--plot', type=Path)
    parser.add_argument('--shared', type=Path, default=repo.parent / 'shared' / 'ephemeris')
    args = parser.parse_args()

    epochs, jpl = read_horizons(args.shared / 'horizons')
    t = epochs - epoch_jd
    theory, axes = ours(args.build, epochs, theory_only=True)
    before = distances(epochs, jpl, theory)
    summary('the theory alone', epochs, before)
    if args.write:
        series = theory_arguments(args.shared)
        year = 2000 + (epochs - 2451545.0) / 365.25
        terms_by_moon, fitted_by_moon = [], []
        for m in range(4):
            residual, longitude, distance = in_orbit(jpl[m] - theory[m], theory[m], axes)
            terms = terms_of(t, residual, longitude, distance, year, candidates(m, series))
            # Terms of one argument side by side, so that its sine and cosine are taken once.
            terms.sort(key=lambda term: (term[2], term[3]))
            solution, _ = fitted(terms, t, residual, longitude, distance, year < 2000)
            terms_by_moon.append(terms)
            fitted_by_moon.append(coefficients_of(terms, solution))
        write_table(repo / 'ephemeris' / 'figures' / 'orbit_correction.cpp', terms_by_moon,
                    fitted_by_moon, (t[0], t[-1]))
        subprocess.run(['cmake', '--build', str(args.build), '--target', 'jpl_residuals'],
                       check=True, stdout=subprocess.DEVNULL)
    corrected, _ = ours(args.build, epochs, theory_only=False)
    after = distances(epochs, jpl, corrected)
    summary('the ephemeris as built', epochs, after)
    if args.plot:
        plot(args.plot, epochs, before, after, ['the theory alone', 'with the correction'])


if __name__ == "__main__":
    main()
