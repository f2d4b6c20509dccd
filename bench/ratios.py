#!/usr/bin/env python3
"""Reads the JSON results of fizoglub-bench and checks the ratios between benchmarks that docs/benchmarks.md
lists. Exits with 1 when one is missed; a ratio whose benchmarks did not run is left out."""
import json
import sys

# (what is measured, the numerator, the denominator, the largest ratio allowed, per item)
RATIOS = [
    ("the display tree against plain SDL calls", "Submit/Tree/10000", "Submit/Raw/10000", 2, False),
    ("a timer among 50,000 against one among 1,000", "Timers/50000", "Timers/1000", 3, True),
    ("a tween among 50,000 against one among 1,000", "Tweens/50000", "Tweens/1000", 3, True),
    ("a particle among 50,000 against one among 1,000", "Particles/50000", "Particles/1000", 3, True),
    ("the busiest step against drawing it", "Game/BusiestStep", "Game/BusiestDraw", 0.25, False),
    ("64 style sheets with one whose media list litehtml would give up on against 64 without", "StyledPage/64/1", "StyledPage/64/0", 3,
     False),
    ("100 KB of imports whose media lists litehtml would give up on against as many that apply", "ImportingPage/1", "ImportingPage/0", 5, False),
    ("a full page shown through a renderer against laid out in the game", "PageShown/Renderer/full:1",
     "PageShown/InProcess/full:1", 1.5, False),
    ("63 sheets that import each other and one with a damaged media list against the 63 alone", "CrossImportingPage/1",
     "CrossImportingPage/0", 3, False),
    ("64 sheets from a new host that holds 5 connections not yet accepted against one that holds 4,096",
     "StyledPageOfNewHost/backlog:5", "StyledPageOfNewHost/backlog:4096", 1.5, False),
    ("custom properties that double at each level against ones that grow", "DamagedPage/0/1", "DamagedPage/0/0", 2,
     False),
    ("Roman numbers beyond 3999 against Roman numbers", "DamagedPage/1/1", "DamagedPage/1/0", 2, False),
    ("a comment never closed against one closed", "DamagedPage/2/1", "DamagedPage/2/0", 2, False),
    ("media lists that begin with a query that cannot be parsed against ones that begin with one that does not "
     "apply", "DamagedPage/3/1", "DamagedPage/3/0", 2, False),
]


def main():
    results = json.load(open(sys.argv[1]))["benchmarks"]
    times = {}
    medians = set()
    for result in results:
        # With repetitions a benchmark also reports its mean, median, spread and variation; the median counts.
        is_median = result.get("aggregate_name") == "median"
        if result.get("run_type") == "aggregate" and not is_median:
            continue
        name = result["run_name"].split("/iterations:")[0].split("/manual_time")[0].split("/real_time")[0]
        if name in medians:
            continue
        if is_median:
            medians.add(name)
        times[name] = result["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[result["time_unit"]]
    missed = 0
    for what, numerator, denominator, limit, per_item in RATIOS:
        if numerator not in times or denominator not in times:
            continue
        ratio = times[numerator] / times[denominator]
        if per_item:
            ratio /= int(numerator.rsplit("/", 1)[1]) / int(denominator.rsplit("/", 1)[1])
        verdict = "ok" if ratio <= limit else "TOO SLOW"
        missed += verdict != "ok"
        print(f"{verdict:>8}  {ratio:6.2f} (at most {limit}): {what}")
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
