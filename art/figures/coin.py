"""The coin, 28 units across, and the stars that it bursts into. All about the origin."""

import math

from style import FINE_OUTLINE, GOLD, INK, ORANGE, WHITE, crescent, mix, shaded
from svg import circle, clipped, group, line, linear, oval_d, path, place, polar, polygon_d, radial

POP_STEPS = 5

_RADIUS = 12.8
_THICKNESS = 4.6


def coin(turn=0, outline=FINE_OUTLINE):
    """The coin turned by `turn` degrees about its upright axis. Both sides look alike."""
    facing = math.cos(math.radians(turn))
    rx = max(abs(facing) * _RADIUS, 0.5)
    # The face moves to one side of the axis and uncovers the milled edge on the other.
    shift = math.copysign(math.sin(math.radians(turn)) * _THICKNESS / 2, facing)
    arc = f"A{rx:.2f} {_RADIUS} 0 0 1"
    half = abs(shift)
    silhouette = (f"M{-half:.2f} {-_RADIUS} H{half:.2f} {arc} {half:.2f} {_RADIUS} "
                  f"H{-half:.2f} {arc} {-half:.2f} {-_RADIUS} Z")
    milling = " ".join(f"M-14 {polar(_RADIUS, angle)[1]:.2f} h28" for angle in range(-66, 67, 12))
    edge = linear(GOLD.dark, GOLD.light, GOLD.base, GOLD.dark, ORANGE.dark)
    return group(
        path(silhouette, fill=edge),
        clipped(silhouette, line(milling, ORANGE.dark, 0.6, opacity=0.7)),
        group(_face(glint=turn / 9 - 5),
              transform=f"translate({shift:.2f} 0) scale({rx / _RADIUS:.3f} 1)"),
        line(silhouette, INK, outline))


def sparkle(radius):
    """A four-pointed glint."""
    waist = radius * 0.13
    d = (f"M0 {-radius} Q{waist} {-waist} {radius} 0 Q{waist} {waist} 0 {radius} "
         f"Q{-waist} {waist} {-radius} 0 Q{-waist} {-waist} 0 {-radius} Z")
    return group(circle(0, 0, radius * 0.8, fill=radial((0, GOLD.light, 0.7), (1, GOLD.light, 0))),
                 path(d, fill=radial((0.3, WHITE), (1, GOLD.light))))


def pop(step):
    """One of the POP_STEPS pictures of a collected coin: a flash, a ring, then scattering stars."""
    spread = (0.42, 0.66, 0.8, 0.93, 1)[step]
    size = (0.5, 0.9, 1.05, 0.75, 0.42)[step]
    parts = []
    if step < 3:
        glow = radial((0, WHITE, 0.95), (0.45, GOLD.light, 0.7), (1, GOLD.base, 0))
        parts += [circle(0, 0, (20, 25, 18)[step], fill=glow, opacity=(1, 0.7, 0.25)[step]),
                  circle(0, 0, (13, 19, 24)[step], fill="none", stroke=GOLD.light,
                         stroke_width=(3.5, 2.4, 0.9)[step], opacity=(1, 0.9, 0.6)[step])]
    for index in range(6):
        x, y = polar(spread, index * 60 + 8)
        star = _star_d(5.6 * size * (1 if index % 2 else 0.8))
        parts.append(place(line(star, GOLD.dark, 1.8 * size), path(star, fill=shaded(GOLD)),
                           x=x * 35, y=y * 23 + step * 0.3, rotate=index * 25 + step * 22))
        x, y = polar(spread, index * 60 + 38)
        parts.append(place(sparkle(4.4 * size), x=x * 28, y=y * 21))
    if step < 3:
        parts.append(place(sparkle((24, 13, 7)[step]), rotate=step * 20))
    return group(*parts, opacity=0.8 if step == POP_STEPS - 1 else 1)


def _star_d(radius):
    return polygon_d(polar(radius * (0.5 if index % 2 else 1), index * 36 - 90) for index in range(10))


def _face(glint):
    disc, well, star = oval_d(0, 0, _RADIUS, _RADIUS), oval_d(0, 0, 9.2, 9.2), _star_d(6)

    def embossed(colour):
        return path(star, fill=colour, stroke=colour, stroke_width=1.3, stroke_linejoin="round")

    shine = place(path("M-2 -20 h3.6 v40 h-3.6 Z M3 -20 h1.2 v40 h-1.2 Z", fill=WHITE, opacity=0.4),
                  x=glint, rotate=35)
    return group(
        path(disc, fill=linear(GOLD.light, GOLD.base, mix(GOLD.base, GOLD.dark, 0.7),
                               start=(0.25, 0), end=(0.75, 1))),
        path(well, fill=linear(mix(GOLD.base, GOLD.dark, 0.7), GOLD.base)),
        clipped(well, crescent(well, ORANGE.dark, 0.5, 1, 0.6)), line(well, GOLD.dark, 0.6),
        place(embossed(ORANGE.dark), x=0.4, y=1.2), place(embossed(GOLD.light), y=0.3),
        clipped(disc, shine), line(disc, GOLD.dark, 0.6))
