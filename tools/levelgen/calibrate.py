#!/usr/bin/env python3
"""Fits the per-level factors of calibration.txt to the planning bot's plays.

    tools/levelgen/calibrate.py RESULTS      RESULTS: autoplay result lines (make balance
                                             leaves them in build/balance-results.txt)

Each level's factor on the hordes' hit points moves toward the hearts the campaign wants the
best play to keep there. A defence tends to hold whole or break whole, so the hearts say little
about how far off a factor is; the file keeps for each level the largest factor found too easy
and the smallest found too hard, and the next one is taken between them (or a step beyond the
one that is known). Then levelgen.py writes the levels again and make balance measures them; a
few rounds settle it. The hand-written levels keep their own waves.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import campaign as C  # noqa: E402

PATH = os.path.join(HERE, "calibration.txt")
# The steps taken while only one side is known, and the largest factor: a road of walkers
# brings no more than its column holds however large the factor, past this it only grows the
# number in the table.
UP, DOWN, CEILING = 1.4, 0.65, 8.0
INFINITE = float("inf")


def aim(n):
    """The hearts of 20 the best play should keep: three stars with room on a world's first
    twelve levels, a fight on its last six, the hardest at its end."""
    W, i = C.world_of(n)
    if i <= 12:
        return 19 if i <= 8 else 18
    return 11 if i == 18 else 14


def read_results(path):
    runs = {}
    with open(path) as f:
        for line in f:
            fields = dict(w.split("=", 1) for w in line.split() if "=" in w)
            if fields.get("strategy") == "best" and fields.get("horde", "1") == "1":
                runs[int(fields["level"])] = fields
    return runs


def read_bounds():
    bounds = {}
    with open(PATH) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 4:
                bounds[int(words[0])] = (float(words[2]), float(words[3]))
    return bounds


def next_factor(factor, bounds, run, n):
    easy, hard = bounds
    hearts = int(run["hearts"]) if run["result"] == "won" else -1
    if hearts >= 0 and abs(hearts - aim(n)) <= 1:
        return factor, bounds
    if hearts > aim(n):
        easy = max(easy, factor)
    else:
        hard = min(hard, factor)
    if easy > 0 and hard < INFINITE:
        factor = math.sqrt(easy * hard)
    elif easy > 0:
        factor = easy * UP
    else:
        factor = hard * DOWN
    return min(CEILING, factor), (easy, hard)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    runs = read_results(sys.argv[1])
    known = read_bounds()
    lines = ["# level, factor on the hordes' hit points, the largest factor found too easy and the",
             "# smallest found too hard (0 and inf: none yet); written by calibrate.py"]
    for n in range(1, 73):
        factor, bounds = C.CALIBRATION.get(n, 1.0), known.get(n, (0.0, INFINITE))
        if n not in C.HAND_WRITTEN and n in runs:
            factor, bounds = next_factor(factor, bounds, runs[n], n)
        lines.append("%d %.3f %.3f %s" % (n, factor, bounds[0], "inf" if bounds[1] == INFINITE else "%.3f" % bounds[1]))
    with open(PATH, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
