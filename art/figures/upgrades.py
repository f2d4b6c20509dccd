"""The emblems of the upgrades, centred on the origin. The tutorial shows them too."""

from figures.coin import sparkle
from figures.controls import lettering, pen
from figures.fish import fish
from style import BLUE, GOLD, INK, ORANGE, PEARL, RED, WHITE, crescent, gloss, inked, shaded
from svg import group, line, linear, oval_d, path, place, rect, rounded_d


def hourglass():
    """Patience: 85 by 85."""
    glass = ("M-19 -28 H19 C21 -10 5 -7 4 0 C5 7 21 10 19 28 H-19 C-21 10 -5 7 -4 0 "
             "C-5 -7 -21 -10 -19 -28 Z")
    sand = group(path("M-20 -16 Q0 -11 20 -16 V0 H-20 Z M-22 28 Q-9 21 0 13 Q9 21 22 28 Z",
                      fill=ORANGE.base), line("M0 0V15", ORANGE.base, 2))
    caps = [inked(rounded_d(-27, y, 54, 10, 5), shaded(GOLD)) for y in (-36, 26)]
    return place(inked(glass, linear(WHITE, BLUE.light), sand,
                       crescent(glass, BLUE.base, -3, 0, 0.35),
                       line("M-14 -23Q-14 -15 -9 -11M-14 21Q-13 15 -9 12", WHITE, 2.4)),
                 *caps, rotate=12) + place(sparkle(7), x=-32, y=-8)


def shoal():
    """More fish at once: 73 by 108."""
    members = ((2, "a", -12, -37, 1.1), (4, "b", 15, -19, 1.05), (1, "a", -13, 0, 1.2),
               (3, "c", 15, 19, 1.05), (5, "a", -11, 37, 1.1))
    return group(*(place(fish(species, colouring), x=x, y=y, scale=scale, rotate=-8)
                   for species, colouring, x, y, scale in members))


def magnet():
    """Fish come sooner: 103 by 110."""
    d = "M-28 -24 H-11 V4 A11 11 0 0 0 11 4 V-24 H28 V4 A28 28 0 0 1 -28 4 Z"
    poles = rect(-30, -26, 60, 14, fill=shaded(PEARL)) + line("M-30 -12H30", INK, 1.6)
    horseshoe = inked(d, shaded(RED), poles, crescent(d, INK, -3, -2, 0.22),
                      line("M-23 -6V4Q-23 14 -16 20", WHITE, 2.6, opacity=0.7))
    pull = pen("M-20 -30 L-23 -35 L-17 -37 L-19 -43 M20 -30 L23 -35 L17 -37 L19 -43", 2.2,
               GOLD.base, 1.3)
    return group(place(horseshoe, pull, x=-13, y=15, rotate=38),
                 place(fish(1, "a"), x=26, y=-31, scale=1.15, mirror=True, rotate=-42))


def medal():
    """Every fish unlocked: 61 by 81."""
    tails = [place(inked("M-8 0 H8 V37 L0 31 L-8 37 Z", shaded(RED)), x=side * 5, y=-1,
                   rotate=-side * 17) for side in (-1, 1)]
    return group(*tails, inked(oval_d(0, -11, 28, 28), shaded(GOLD), gloss(-9, -33, 11, 3.5, -20)),
                 inked(oval_d(0, -11, 21, 21), linear(BLUE.dark, BLUE.light), outline=1.5),
                 place(fish(1, "a"), y=-11), place(sparkle(8), x=21, y=-31))


def unknown_fish():
    """A fish still to be met: 79 by 63."""
    d = ("M34 0 C26 -26 -8 -27 -19 -5 Q-26 -16 -35 -17 Q-30 0 -35 17 Q-26 16 -19 5 "
         "C-8 27 26 26 34 0 Z")
    return inked(d, shaded(BLUE), gloss(6, -14, 13, 4)) + lettering("?", 7, 11, 32)
