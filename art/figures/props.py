"""Small things of the sea bed that dress the panels. All are centred on the origin."""

import math
import random

from figures.bubbles import bubble
from figures.coin import coin
from style import (FINE_OUTLINE, GREEN, INK, PINK, RED, WHITE, crescent, gloss, inked, shaded)
from svg import circle, group, line, linear, path, place, polar, polygon_d


def starfish(hue=RED):
    """About 36 across, and smiling."""
    def point(radius, degrees):
        return "{:.2f} {:.2f}".format(*polar(radius, degrees))

    arms = range(-90, 270, 72)
    d = f"M{point(9.5, -126)} " + " ".join(
        f"C{point(12, arm - 22)} {point(19, arm - 13)} {point(19, arm)} "
        f"C{point(19, arm + 13)} {point(12, arm + 22)} {point(9.5, arm + 36)}"
        for arm in arms) + "Z"
    spots = [circle(*polar(reach, arm), size, fill=WHITE, opacity=0.75)
             for arm in arms for reach, size in ((10.5, 1.3), (14.5, 1))]
    return group(inked(d, shaded(hue), crescent(d, hue.dark, -1, -2.5, 0.6), *spots, outline=1.7),
                 circle(-3.2, -1.5, 1.4, fill=INK), circle(3.2, -1.5, 1.4, fill=INK),
                 line("M-2.4 2 Q0 4.6 2.4 2", INK, 1.2))


def shell(hue=PINK):
    """A scallop, about 30 across."""
    fan = ("M0 12 L-13 2 C-18 -2 -15 -9 -10 -8 C-10 -13 -5 -14 -3.5 -12 C-2 -15.5 2 -15.5 3.5 -12 "
           "C5 -14 10 -13 10 -8 C15 -9 18 -2 13 2 Z")
    ribs = line("M0 12L-10 -8M0 12L-3.5 -12M0 12L3.5 -12M0 12L10 -8", hue.dark, 1.2)
    return (inked("M-6 6 H6 L7 13 Q0 15 -7 13 Z", hue.dark, outline=1.7)
            + inked(fan, shaded(hue), ribs, outline=1.7))


def heart():
    """About 30 across."""
    d = "M0 13 C-6 9 -15 3 -15 -5 C-15 -14 -4 -16 0 -7.5 C4 -16 15 -14 15 -5 C15 3 6 9 0 13 Z"
    return inked(d, shaded(RED), gloss(-7.5, -6.5, 4, 2.6, -30), outline=FINE_OUTLINE)


def frond_d(height, lean):
    """A wavy leaf that grows up from the origin."""
    steps = [index / 24 for index in range(25)]

    def edge(t, side):
        half_width = height * 0.085 * math.sin(math.pi * (0.15 + 0.85 * t)) ** 0.6 if t < 1 else 0
        return lean * t + math.sin(t * 8 + lean) * height * 0.055 + side * half_width, -height * t

    return polygon_d([edge(t, -1) for t in steps] + [edge(t, 1) for t in reversed(steps)])


def weed(hue=GREEN):
    """A tuft about 45 high that stands on the origin."""
    return group(*(place(inked(frond_d(height, lean), shaded(hue), outline=1.6), x=x)
                   for x, height, lean in ((-5, 34, -9), (6, 30, 10), (0, 46, 1))))


def sea_bed(width, height, colour, opacity):
    """Dunes and weed in one flat colour along the bottom of a box, tallest at its sides."""
    chance = random.Random(4)
    fronds = []
    for x in range(6, int(width), 13):
        outwards = abs(2 * x / width - 1)
        if outwards > 0.5:
            tall = height * outwards ** 2 * chance.uniform(0.2, 0.46)
            fronds.append(place(path(frond_d(tall, chance.uniform(-10, 10))), x=x, y=height - 8))
    dunes = path(f"M0 {height - 26} Q{width * 0.14} {height - 36} {width * 0.32} {height - 22} "
                 f"T{width * 0.66} {height - 22} T{width} {height - 30} V{height} H0 Z")
    return group(dunes, *fronds, fill=colour, opacity=opacity)


def sunbeams(width, height, opacity):
    """Shafts of light that fan down from the top of a box."""
    fade = linear((0, WHITE, opacity), (1, WHITE, 0))
    shafts = ((0.14, 0.06), (0.27, 0.03), (0.4, 0.08), (0.58, 0.04), (0.7, 0.07), (0.86, 0.03))

    def corners(start, breadth):
        top = [start * width, (start + breadth) * width]
        foot = [x + (x - width * 0.4) * 0.6 for x in top]
        return [(top[0], 0), (top[1], 0), (foot[1], height), (foot[0], height)]

    return group(*(path(polygon_d(corners(*shaft)), fill=fade) for shaft in shafts))


def bubbles(*spots, opacity=1.0):
    """A bubble for each (x, y, radius)."""
    return group(*(place(bubble(radius), x=x, y=y) for x, y, radius in spots), opacity=opacity)


def coins(*spots, scale=1.0):
    """A coin for each (x, y), back to front, each turned its own way."""
    return group(*(place(coin(), x=x, y=y, scale=scale, rotate=(x * 7 + y * 3) % 50 - 25)
                   for x, y in spots))
