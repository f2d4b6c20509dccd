"""The look that every picture shares: one ink, one outline weight, light from the upper left."""

from typing import NamedTuple

from svg import clipped, ellipse, group, line, linear, path, place

INK = "#1b2456"
WHITE = "#ffffff"
OUTLINE = 2.0  # content units; sprites under 40 units take FINE_OUTLINE
FINE_OUTLINE = 1.3


class Hue(NamedTuple):
    light: str
    base: str
    dark: str


GOLD = Hue("#fff59a", "#ffd02e", "#f0920f")
ORANGE = Hue("#ffcf70", "#ff9626", "#e25a17")
RED = Hue("#ff9d8a", "#ff5252", "#c42445")
PINK = Hue("#ffc4e1", "#ff77b7", "#d63c8f")
VIOLET = Hue("#dcb8ff", "#a56bf5", "#6a3cc7")
BLUE = Hue("#9fdcff", "#3d9bf5", "#2159c4")
NAVY = Hue("#3f63c4", "#24408f", "#182a68")
AQUA = Hue("#c9fff4", "#45e6cf", "#14a3ad")
GREEN = Hue("#d8ff8a", "#7fdc3c", "#2f9e44")
CREAM = Hue("#ffffff", "#fff4d6", "#f3cf94")
PEARL = Hue("#ffffff", "#eef6ff", "#b4c8ea")


def mix(first, second, amount):
    """The colour `amount` of the way from the first "#rrggbb" to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def shaded(hue):
    """The usual fill: light on top, dark below."""
    return linear((0, hue.light), (0.45, hue.base), (1, hue.dark))


def inked(d, fill, *details, outline=OUTLINE):
    """A filled shape with its outline. The details are clipped to it and lie under the outline."""
    return group(path(d, fill=fill), clipped(d, *details) if details else "", line(d, INK, outline))


def crescent(d, colour, dx, dy, opacity=1.0):
    """A detail for `inked`: what the shape leaves uncovered when it is moved by (dx, dy).

    Moved up in a dark colour it is the shaded underside, moved down in a light one a lit rim.
    """
    return place(path(f"M-2000 -2000 H2000 V2000 H-2000 Z {d}", fill=colour, fill_rule="evenodd",
                      opacity=opacity), x=dx, y=dy)


def gloss(x, y, rx, ry, rotate=0, opacity=0.8):
    """A wet highlight that fades downwards."""
    fade = linear((0, WHITE, opacity), (1, WHITE, opacity * 0.15))
    return place(ellipse(0, 0, rx, ry, fill=fade), x=x, y=y, rotate=rotate)
