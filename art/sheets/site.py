"""The sample site's pictures, which advertise games that do not exist."""

from baker import Picture
from figures.controls import LEAF, button, lettering
from figures.fish import fish
from figures.props import bubbles, coins, sunbeams, weed
from style import AQUA, BLUE, GOLD, INK, NAVY, ORANGE, PINK, VIOLET, inked
from svg import circle, group, linear, place, radial, rect, rounded_d

SITE = "../examples/site"
DENSITY = 3  # a web page scales its pictures itself, so one file serves every screen


def picture(name, width, height, *parts):
    return Picture(f"{SITE}/{name}", width * DENSITY, height * DENSITY, place(*parts, scale=DENSITY))


def glow(x, y, radius):
    return circle(x, y, radius, fill=radial((0, GOLD.light, 0.7), (1, GOLD.light, 0)))


def icon(name, water, *parts):
    return picture(f"icons/{name}", 64, 64,
                   inked(rounded_d(1, 1, 62, 62, 14), water, sunbeams(64, 64, 0.25), *parts, outline=1.5))


def house_banner():
    return picture(
        "ads/house-banner", 320, 50,
        rect(0, 0, 320, 50, fill=linear(BLUE.base, BLUE.dark)), sunbeams(320, 50, 0.25),
        place(weed(), x=12, y=52, scale=0.7), place(fish(2, "a"), x=46, y=25, scale=1.3, rotate=-6),
        coins((202, 34), (212, 18), scale=0.62),
        lettering("Coin Reef", 80, 28, 27, GOLD.base, edge=1.6, anchor="start"),
        lettering("Dive for treasure!", 81, 44, 14, edge=1.1, anchor="start"),
        button(232, 9, 80, 33, 11, LEAF, False), lettering("Play free", 272, 30, 18, edge=1.3),
        rect(0.75, 0.75, 318.5, 48.5, fill="none", stroke=INK, stroke_width=1.5))


def poster():
    return picture("ads/lantern-deep", 400, 170,
                   glow(128, 78, 78), place(fish(5, "a"), x=98, y=92, scale=3.6, rotate=-6),
                   bubbles((20, 40, 7), (34, 18, 4), (376, 138, 6), (388, 116, 3.5)),
                   group(lettering("Lantern", 286, 78, 66, GOLD.base, edge=3),
                         lettering("Deep", 286, 136, 66, AQUA.base, edge=3)))


PICTURES = [
    house_banner(),
    poster(),
    icon("lantern-deep", linear(VIOLET.dark, NAVY.dark), glow(42, 24, 22),
         place(fish(5, "a"), x=31, y=34, scale=1.3)),
    icon("coin-reef", linear(AQUA.base, BLUE.dark), coins((14, 54), (32, 57), (50, 53), scale=0.7),
         place(fish(2, "a"), x=32, y=27, scale=1.3, rotate=8)),
    icon("sail-sprint", linear(ORANGE.light, PINK.base), bubbles((10, 50, 4), (20, 56, 2.5)),
         place(fish(4, "a"), x=32, y=32, scale=1.35, rotate=-16)),
]
