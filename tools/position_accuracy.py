#!/usr/bin/python3
"""How far the program's moons stand from where a more precise method puts them.

Picks random moments of this century (seeded, so a run repeats), has moonscope-replay show
each in the date mode, and compares each moon's offset from Jupiter in the Earth view with
the one Debian's python3-ephem computes (its tables of the moons' motions end in 2040, so the
moments lie between 2001 and 2039). The Earth view runs along Jupiter's equator; ephem's
offsets are celestial east-west and north-south, so they are compared both as they are and
turned by the position angle of Jupiter's pole into offsets along the equator. Prints the
median and worst difference of each moon in pixels of the Earth view and in Jupiter radii,
in each frame, as a Markdown table.

With --moons precise the replay tool places the moons by the precise ephemeris instead of the
program's own model.

Usage: tools/position_accuracy.py [--replay build/app/moonscope-replay] [--moments N] [--seed S]
                                  [--moons pinned|precise]
"""
import argparse
import json
import math
import os
import random
import statistics
import subprocess
import tempfile

import ephem

# The Earth view's horizontal scale: 1.4 pixels per 13428.571 km (1880000 km * 2.5 / 350).
JUPITER_RADIUS_KM = 71398
PIXELS_PER_KM = 1.4 / (2.5 * 1880000 / 350)
PIXELS_PER_RADIUS = JUPITER_RADIUS_KM * PIXELS_PER_KM
JUPITER_X = 200
# Jupiter's north pole (IAU, J2000).
POLE_RA, POLE_DEC = math.radians(268.057), math.radians(64.495)
MOONS = [("Io", ephem.Io), ("Europa", ephem.Europa), ("Ganymede", ephem.Ganymede),
         ("Callisto", ephem.Callisto)]


def random_moments(count, seed):
    """Whole minutes between 2001 and 2039 as (year, month, day, hour, minute)."""
    rng = random.Random(seed)
    start, end = ephem.Date("2001/1/1"), ephem.Date("2040/1/1")
    moments = []
    for _ in range(count):
        date = ephem.Date(start + rng.random() * (end - start))
        year, month, day, hour, minute, _ = date.tuple()
        moments.append((year, month, day, hour, minute))
    return moments


def pole_angle(date):
    """The position angle of Jupiter's north pole on the sky, from north through east."""
    jupiter = ephem.Jupiter(date)
    ra, dec = float(jupiter.a_ra), float(jupiter.a_dec)
    return math.atan2(math.cos(POLE_DEC) * math.sin(POLE_RA - ra),
                      math.sin(POLE_DEC) * math.cos(dec) -
                      math.cos(POLE_DEC) * math.sin(dec) * math.cos(POLE_RA - ra))


def program_offsets(replay, moments, model):
    """Each moon's moonX - 200 at each moment, east positive, as the program draws it."""
    keys = "\\r" + "".join(f"d{mo}\\r{d}\\r{y}\\r{h}\\r{mi}\\r" for y, mo, d, h, mi in moments)
    with tempfile.TemporaryDirectory() as folder:
        key_file, trace_file = os.path.join(folder, "keys"), os.path.join(folder, "trace")
        with open(key_file, "w") as out:
            out.write(keys)
        subprocess.run([os.path.abspath(replay), "--clock", "01-01-2001 00:00:00", "--keys-file", key_file,
                        "--idle-polls", "1", "--trace", trace_file, "--moons", model], check=True,
                       cwd=folder)
        with open(trace_file) as trace:
            passes = [json.loads(line) for line in trace]
    # The date mode's pass at each moment, in the order they were typed.
    offsets, at = [], 0
    for moment in moments:
        while not (passes[at]["modeLetter"] == "d" and moment == tuple(
                passes[at][f] for f in ("utYear", "utMonth", "utDay", "utHour", "utMinute"))):
            at += 1
        offsets.append([m["moonX"] - JUPITER_X for m in passes[at]["moons"]])
        at += 1
    return offsets


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", default="build/app/moonscope-replay")
    parser.add_argument("--moments", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--moons", choices=("pinned", "precise"), default="pinned")
    options = parser.parse_args()

    moments = random_moments(options.moments, options.seed)
    offsets = program_offsets(options.replay, moments, options.moons)
    print(f"{len(moments)} moments from 2001 to 2039, the Earth view's offset from Jupiter against\n"
          "python3-ephem's, celestial east-west and along Jupiter's equator\n")
    print("| moon | frame | median (pixels) | worst (pixels) | median (Jupiter radii) | "
          "worst (Jupiter radii) |")
    print("|---|---|---|---|---|---|")
    dates = [ephem.Date((year, month, day, hour, minute, 0))
             for year, month, day, hour, minute in moments]
    angles = [pole_angle(date) for date in dates]
    for index, (name, moon_class) in enumerate(MOONS):
        moon = moon_class()
        east_west, along = [], []
        for date, angle, ours in zip(dates, angles, offsets):
            moon.compute(date)
            # ephem's y runs south: along the equator = east cos(angle) - north sin(angle).
            east_west.append(abs(ours[index] - moon.x * PIXELS_PER_RADIUS))
            along_equator = moon.x * math.cos(angle) + moon.y * math.sin(angle)
            along.append(abs(ours[index] - along_equator * PIXELS_PER_RADIUS))
        for frame, errors in (("east-west", east_west), ("along the equator", along)):
            median, worst = statistics.median(errors), max(errors)
            print(f"| {name} | {frame} | {median:.1f} | {worst:.1f} | "
                  f"{median / PIXELS_PER_RADIUS:.2f} | {worst / PIXELS_PER_RADIUS:.2f} |")


if __name__ == "__main__":
    main()
