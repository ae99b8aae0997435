#!/usr/bin/python3
"""How far the program's moons stand from where a more precise method puts them.

Picks random moments of this century (seeded, so a run repeats), has moonscope-replay show
each in the date mode, and compares each moon's east-west offset from Jupiter in the Earth
view with the one Debian's python3-ephem computes (its tables of the moons' motions end in
2040, so the moments lie between 2001 and 2039). Prints the median and worst difference of
each moon in pixels of the Earth view and in Jupiter radii, as a Markdown table.

Usage: tools/position_accuracy.py [--replay build/app/moonscope-replay] [--moments N] [--seed S]
"""
import argparse
import json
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


def program_offsets(replay, moments):
    """Each moon's moonX - 200 at each moment, east positive, as the program draws it."""
    keys = "\\r" + "".join(f"d{mo}\\r{d}\\r{y}\\r{h}\\r{mi}\\r" for y, mo, d, h, mi in moments)
    with tempfile.TemporaryDirectory() as folder:
        key_file, trace_file = os.path.join(folder, "keys"), os.path.join(folder, "trace")
        with open(key_file, "w") as out:
            out.write(keys)
        subprocess.run([os.path.abspath(replay), "--clock", "01-01-2001 00:00:00", "--keys-file", key_file,
                        "--idle-polls", "1", "--trace", trace_file], check=True, cwd=folder)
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
    options = parser.parse_args()

    moments = random_moments(options.moments, options.seed)
    offsets = program_offsets(options.replay, moments)
    print(f"{len(moments)} moments from 2001 to 2039, east-west offset from Jupiter\n")
    print("| moon | median (pixels) | worst (pixels) | median (Jupiter radii) | worst (Jupiter radii) |")
    print("|---|---|---|---|---|")
    for index, (name, moon_class) in enumerate(MOONS):
        moon = moon_class()
        errors = []
        for (year, month, day, hour, minute), ours in zip(moments, offsets):
            moon.compute(ephem.Date((year, month, day, hour, minute, 0)))
            errors.append(abs(ours[index] - moon.x * PIXELS_PER_RADIUS))
        median, worst = statistics.median(errors), max(errors)
        print(f"| {name} | {median:.1f} | {worst:.1f} | {median / PIXELS_PER_RADIUS:.2f} | "
              f"{worst / PIXELS_PER_RADIUS:.2f} |")


if __name__ == "__main__":
    main()
