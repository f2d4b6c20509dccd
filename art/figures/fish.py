"""The five species that pester the hero, facing right in a box of 37 by 28 about the origin."""

from typing import NamedTuple

from baker import Frame
from style import (AQUA, BLUE, CREAM, FINE_OUTLINE, GOLD, GREEN, INK, NAVY, ORANGE, OUTLINE, PEARL,
                   PINK, RED, VIOLET, WHITE, Hue, crescent, gloss, inked, shaded)
from svg import circle, ellipse, group, line, oval_d, path, place, radial

KINDS = [(species, colouring) for species in range(1, 6) for colouring in "abc"]


class _Pen(NamedTuple):
    """One colouring of a species, and the parts that all species have."""

    skin: Hue
    fins: Hue
    marks: Hue
    outline: float

    def body(self, d, *details):
        return inked(d, shaded(self.skin), *details, crescent(d, self.skin.dark, 0, -1.5, 0.45),
                     outline=self.outline)

    def fin(self, d, rays=""):
        return inked(d, shaded(self.fins), line(rays, self.fins.dark, 0.6), outline=self.outline)

    def flipper(self, x, y, scale=1):
        d = "M0 -1.3 C-2 -2.2 -5 -1.8 -5.6 0.2 C-5.6 2.6 -2 2.8 0 1.3"
        return place(path(d, fill=shaded(self.fins)), line(d, INK, self.outline * 0.65 / scale),
                     x=x, y=y, scale=scale, rotate=-15)

    def eye(self, x, y, radius):
        return place(
            circle(0, 0, radius, fill=WHITE, stroke=INK, stroke_width=self.outline * 0.7),
            circle(radius * 0.24, 0, radius * 0.58, fill=INK),
            circle(radius * 0.06, -radius * 0.24, radius * 0.22, fill=WHITE), x=x, y=y)

    def stroke(self, d):
        return line(d, INK, self.outline * 0.75)


def _minnow(pen):
    scales = "M-1 -4.5 q-2.2 1.5 0 3 q-2.2 1.5 0 3 M-4.4 -3 q-2.2 1.5 0 3 M2.4 -6 q-2.2 1.5 0 3"
    return group(
        pen.fin("M-7 0 C-9 -4.5 -13 -8 -17.2 -8 C-17.2 -4.5 -16 -2 -14.2 0 C-16 2 -17.2 4.5 -17.2 8 "
                "C-13 8 -9 4.5 -7 0 Z", "M-9 -0.6 L-15 -5.4 M-9 0.6 L-15 5.4"),
        pen.fin("M7 -7 C5 -11.5 0 -13 -4.5 -12.2 C-3 -10 -3 -8 -4 -5 Z", "M3 -8 L-1 -11"),
        pen.fin("M4 7 C3 10.5 0 12 -2.6 11.6 C-1.8 10 -1.8 8 -2 6 Z"),
        pen.body("M17 0.6 C17 -4.6 12 -8.6 5.5 -8.6 C-1.5 -8.6 -7 -4.5 -10 0 C-7 4.8 -1.5 8.6 5.5 8.6 "
                 "C12 8.6 17 5.4 17 0.6 Z",
                 ellipse(6, 8, 14, 5.4, fill=pen.marks.base), line(scales, pen.skin.light, 0.7),
                 gloss(5, -6.2, 5, 1.3, rotate=-6)),
        pen.flipper(4, 3), pen.eye(10.4, -2, 3.7), pen.stroke("M16.2 3.4 Q14 4.8 12.2 3.4"))


def _clownfish(pen):
    bands = ("M7 -11 Q2 0 7 11 H3 Q-2 0 3 -11 Z", "M-3 -11 Q-6.4 0 -3 11 H-6.6 Q-9.6 0 -6.6 -11 Z")
    return group(
        pen.fin("M-9 -2 C-12 -7.5 -17.4 -7.6 -17.4 0 C-17.4 7.6 -12 7.5 -9 2 Z",
                "M-11 -1 L-15.4 -3.6 M-11 0 H-16 M-11 1 L-15.4 3.6"),
        pen.fin("M9 -7 C8 -13.6 1 -13.8 -1 -9.8 C-4.5 -12.6 -10 -10 -7.4 -4 Z",
                "M5 -8 L4 -11.4 M-3.6 -7 L-5.4 -9.6"),
        pen.fin("M7 8 C6.5 13 1 13.4 0.4 8 Z M-1.5 7 C-3 12 -9 10.4 -7 4 Z"),
        pen.body("M17.2 0.8 C17.2 -5 12 -9 4.5 -9 C-3 -9 -8.5 -5.6 -11 -2 V2 C-8.5 5.6 -3 9 4.5 9 "
                 "C12 9 17.2 6 17.2 0.8 Z",
                 *(inked(band, shaded(pen.marks), outline=pen.outline * 0.55) for band in bands),
                 gloss(7, -6.6, 5, 1.2, rotate=8)),
        pen.flipper(2.6, 3, 0.9), pen.eye(11, -2, 3.6), pen.stroke("M16.4 3.6 Q13.6 5.8 11.4 3.4"))


def _angelfish(pen):
    stripes = "M3.4 -11 Q-0.6 0 3.4 11 M-2.2 -11 Q-5.8 0 -2.2 11"
    sail = pen.fin("M8 -6.4 C3 -12 -4 -13.6 -13 -12.8 C-8.4 -10 -6.8 -6.5 -7 -1 Z",
                   "M1 -8.6 L-6 -11.4 M-3 -6.4 L-7 -9.6")
    return group(
        pen.fin("M-7 0 L-15.6 -5.6 Q-13.4 0 -15.6 5.6 Z", "M-9 0 L-13.6 -2.2 M-9 0 L-13.6 2.2"),
        sail, group(sail, transform="scale(1 -1)"),
        pen.body("M15.4 -0.6 C12 -2.4 10 -9 2 -9 C-4 -9 -7.4 -4 -9 0 C-7.4 4 -4 9 2 9 "
                 "C10 9 12 4 15.4 2.4 Z",
                 line(stripes, pen.marks.base, 2.5), gloss(3, -6.6, 4, 1.2)),
        inked("M14 1 C14 -1.8 17.6 -2 17 0 Q16.8 0.8 16 1 Q16.8 1.2 17 2 C17.6 4 14 3.8 14 1 Z",
              RED.base, outline=pen.outline * 0.7),
        pen.eye(8, -1.6, 3.3), pen.stroke("M6.4 -4.6 L5.2 -6 M5.2 -3.4 L3.6 -4.2"))


def _sailfish(pen):
    return group(
        pen.fin("M-10 2 C-12 -1 -14 -5 -17.4 -6.6 C-17 -3 -16 0 -14.8 2 C-16 4 -17 7 -17.4 10.6 "
                "C-14 9 -12 5 -10 2 Z"),
        pen.fin("M6 -2.6 C6.4 -8 3.4 -12.4 -1.4 -13 Q-1.6 -10.6 -5.2 -10.6 Q-4.8 -8 -8.2 -7.2 "
                "Q-7 -5 -9.4 -3.4 L-7 1 Z", "M3 -4 L-0.6 -11 M0 -3.4 L-4 -9 M-3 -2.4 L-6.8 -6"),
        pen.fin("M2 6 C1 9.4 -1.6 11.4 -4.6 11.8 C-3.4 9.6 -3 8 -3 5 Z"),
        pen.body("M17.4 0.4 L10.4 -0.8 C8.6 -3.2 5.6 -4.4 2 -4.4 C-4 -4.4 -9 -1 -12.4 2 "
                 "C-9 5 -4 7.8 2 7.8 C6.4 7.8 9.4 5.6 11 2.4 Z",
                 path("M-12 3 Q0 4.6 18 0.6 V9 H-12 Z", fill=pen.marks.base),
                 line("M-1.4 -2 v3 M-3.8 -1.2 v2.6 M-6.2 0 v1.6", pen.skin.light, 0.9),
                 gloss(1, -2.8, 3.6, 0.8)),
        pen.eye(5.2, -0.2, 3), pen.stroke("M9.8 4 Q7.6 5.4 5.8 4.4 M2.6 -3.8 L8.2 -2.4"))


def _anglerfish(pen):
    jaws = "M15.6 0.8 Q10 4.6 3.6 3 C5 9.4 12 10 16.2 6 Q13.6 4 15.6 0.8 Z"
    teeth = "M6 2 L7.6 6 L9 2 L11 5.6 L12.2 1.6 L14 4 L15 0 Z M8 10 L9.4 6 L11 9 L12.8 5.4 L14.6 9 Z"
    glow = radial((0.3, GOLD.light, 0.9), (1, GOLD.light, 0))
    return group(
        pen.fin("M-8 3 C-11 -2 -14 -4 -17 -3.4 Q-15.4 -0.8 -17.4 1 Q-15.6 3 -17.4 5 Q-15.4 6.8 -17 9.4 "
                "C-14 10 -11 8 -8 3 Z", "M-10 2.4 L-15 -0.4 M-10 3.6 L-15 6.4"),
        pen.fin("M2 -6 L-1.4 -11 L-2.8 -7 L-6.8 -8.8 L-6.4 -4.6 L-10.2 -4.4 L-7 1 Z"),
        pen.stroke("M4 -7 C4.6 -13.6 11.6 -14 13.4 -10"),
        circle(13.8, -8.8, 4.7, fill=glow),
        inked(oval_d(13.8, -8.8, 2.1, 2.1), shaded(GOLD), outline=pen.outline * 0.6),
        pen.body("M15.6 0.8 C14 -4.4 9.6 -7.4 3.6 -7.4 C-3.6 -7.4 -8.4 -2.4 -10.4 3 "
                 "C-8.4 8.6 -3.6 12.8 4 12.8 C11 12.8 16.6 10 17 5.6 Q13.6 4 15.6 0.8 Z",
                 *(circle(x, y, radius, fill=pen.marks.base)
                   for x, y, radius in ((-1, -2.6, 1.3), (-4.6, -0.6, 1), (-1.6, 0.8, 0.7))),
                 gloss(1.4, -5.2, 3.6, 1, rotate=-14)),
        inked(jaws, "#5c1238", path(teeth, fill=WHITE), outline=pen.outline * 0.7),
        pen.flipper(0.6, 6), pen.eye(7.8, -2, 3.2), pen.stroke("M4.6 -5.8 L11.2 -3.6"))


# Each species with the skin, fins and marks of its three colourings.
_SPECIES = {
    1: (_minnow, ((PINK, VIOLET, CREAM), (GREEN, GOLD, CREAM), (VIOLET, AQUA, PEARL))),
    2: (_clownfish, ((RED, ORANGE, PEARL), (GOLD, VIOLET, PEARL), (AQUA, PINK, PEARL))),
    3: (_angelfish, ((GOLD, AQUA, NAVY), (PEARL, RED, RED), (VIOLET, GOLD, GOLD))),
    4: (_sailfish, ((BLUE, PINK, PEARL), (RED, GOLD, CREAM), (GREEN, VIOLET, CREAM))),
    5: (_anglerfish, ((VIOLET, GREEN, AQUA), (AQUA, ORANGE, PEARL), (ORANGE, RED, CREAM))),
}


def fish(species, colouring, outline=FINE_OUTLINE):
    draw, colourings = _SPECIES[species]
    return draw(_Pen(*colourings["abc".index(colouring)], outline))


def icon_frames():
    """The upgrade list's large portraits of the fifteen kinds."""
    scale = 2.12
    return [Frame.centred(f"icon_fish{species} {colouring}", 81, 60,
                          place(fish(species, colouring, OUTLINE / scale), scale=scale))
            for species, colouring in KINDS]
