"""Sea plants and light, each about the origin.

The game adds these to the water's colour. So they have no ink (black would vanish), their shading
is dimmer light, and their feet fade out, because there is no ground for them to stand on.
"""

import math
import random

from style import WHITE, crescent
from svg import (blurred, circle, clipped, define, ellipse, group, line, linear, path,
                 place, polygon_d, radial, rect)

# The water as the game paints it.
SEA = linear("#00d9fe", "#000178")


def branching_coral():
    """100 by 139."""
    limbs = (
        ("M0 70 C2 50 -2 34 1 16 C4 -2 -3 -22 1 -40 Q3 -52 0 -61", 11),
        ("M0 48 C-14 40 -27 28 -29 8 C-30 -6 -37 -14 -39 -28", 9.5),
        ("M1 36 C16 30 27 18 28 0 C29 -14 35 -22 35 -37", 9.5),
        ("M0 2 C-10 -6 -17 -16 -17 -30 Q-17 -40 -21 -47", 8),
        ("M0 -18 C10 -24 17 -34 17 -50", 7.5),
        ("M-23 27 C-34 26 -42 18 -43 6", 7.5),
        ("M21 23 C33 23 42 15 43 2", 7.5),
        ("M28 -2 Q18 -6 16 -16", 6.5),
        ("M1 -40 Q-8 -44 -10 -53", 6), ("M31 -17 Q41 -17 44 -23", 5.5),
        ("M-17 35 Q-13 25 -14 15", 6.5), ("M2 56 C14 55 25 50 30 41", 7),
    )

    def coat(bottom, top, thinner):
        paint = linear(bottom, top, start=(0, 60), end=(0, -60), absolute=True)
        return group(*(line(d, paint, width * thinner) for d, width in limbs))

    scatter = random.Random(4)
    pores = group(*(circle(scatter.uniform(-48, 48), scatter.uniform(-66, 60),
                           scatter.uniform(0.6, 1.2), fill="#ffb0a0", opacity=0.6)
                    for _ in range(420)),
                  mask=define("mask", coat(WHITE, WHITE, 0.6)))
    return _rooted(139, coat("#781c10", "#c03c28", 1),
                   place(coat("#a83018", "#f06848", 0.62), x=-1, y=-0.8), pores)


def tube_coral():
    """93 by 139."""
    tubes = ((-3, 122, 12.5, -2), (-9, 98, 11, -13), (7, 102, 11, 12), (-9, 62, 9, -23),
             (10, 64, 9, 22), (1, 58, 10.5, 1))
    return _rooted(139, *(place(_tube(height, mouth), x=x, y=62, rotate=lean)
                          for x, height, mouth, lean in tubes))


def seaweed():
    """49 by 153."""
    blades = ((-3, -11, 112, 6, 2.2, "#2f8a08"), (3, 12, 96, 5.5, 4.4, "#3c8a00"),
              (0, 1, 148, 7.5, 0.2, "#58b410"), (-1, -13, 58, 5, 5.2, "#70b410"))
    return _rooted(153, *(_blade(*blade) for blade in blades))


def speck():
    """A mote of light, 16 across."""
    glow = radial((0, WHITE, 0.8), (0.22, "#d8f8ff", 0.6), (0.42, "#a0e8ff", 0.2), (1, "#a0e8ff", 0))
    return circle(0, 0, 7.5, fill=glow)


def caustic():
    """A ripple of sunlight, 21 by 9; soft, because it is shown at up to four times that size."""
    ripple = ("M-9.6 0.8 C-6 -0.2 -4 -2.6 0 -2.2 C3.4 -1.9 5.6 0 9.6 -0.8 C6.4 1.2 3.6 0.5 0 0 "
              "C-3.6 -0.4 -5.6 1.2 -9.6 0.8 Z M-4 2.4 Q1 1 6 2.4 Q1 3.2 -4 2.4 Z")
    return group(ellipse(0, 0, 10.4, 4.4, fill=radial((0, WHITE, 0.4), (1, WHITE, 0))),
                 blurred(0.25, path(ripple, fill=WHITE)))


def _rooted(height, *parts):
    fade = linear((0.66, WHITE, 1), (0.98, WHITE, 0))
    return group(*parts, mask=define("mask", rect(-60, -height / 2, 120, height, fill=fade)))


def _tube(height, mouth):
    top = -height
    d = (f"M-4 0 C-5 {top * 0.4} {-mouth - 3} {top * 0.7} {-mouth} {top} H{mouth} "
         f"C{mouth + 3} {top * 0.7} 5 {top * 0.4} 4 0 Z")
    rings = " ".join(f"M-16 {y} Q0 {y + 9} 16 {y}" for y in range(top + 9, 0, 11))
    return group(
        line(d, "#301008", 2.4), path(d, fill=linear("#e06818", "#a03808")),
        clipped(d, line(rings, "#f08838", 1.2, opacity=0.45), crescent(d, "#401008", -5, 0, 0.45)),
        ellipse(0, top, mouth, mouth * 0.42, fill=linear("#200808", "#683018"), stroke="#f08838",
                stroke_width=2.6))


def _blade(root, lean, height, breadth, phase, colour):
    def spine(along):
        sway = math.sin(along * height / 11 + phase) * 4.6 * min(1, along * 3)
        return root + lean * along ** 0.7 + sway, 75 - along * height

    def edge(side):
        for along in steps:
            x, y = spine(along)
            yield x + side * breadth * math.sin(math.pi * along ** 1.25) ** 0.6, y

    steps = [index / 80 for index in range(81)]
    d = polygon_d([*edge(-1), *reversed(list(edge(1)))])
    shaded_half = polygon_d([*map(spine, steps), *reversed(list(edge(1)))])
    vein = polygon_d(map(spine, steps[:-5])).removesuffix(" Z")
    return group(line(d, "#0c2c00", 1.6), path(d, fill=colour),
                 path(shaded_half, fill="#000000", opacity=0.25),
                 line(vein, "#b0e850", 0.8, opacity=0.6))
