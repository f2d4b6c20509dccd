"""The pause menu's six tiles: a picture over a pale ribbon that takes the caption."""

from functools import partial

from baker import Sheet
from figures.controls import LIP, button, button_frames, pen
from figures.props import coins, heart
from style import (AQUA, BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PEARL, PINK, RED, VIOLET, WHITE,
                   crescent, gloss, inked, mix, shaded)
from svg import circle, group, line, linear, oval_d, path, place, polar, polygon_d, rounded_d


def coin_heap():
    return coins((-19, 7), (19, 7), scale=1.1) + coins((0, -1), scale=1.6)


def life_ring():
    ring = oval_d(0, 0, 25, 25)
    bands = [place(path("M0 0 L-13 -30 H13 Z", fill=RED.base), rotate=turn)
             for turn in range(45, 360, 90)]
    return group(inked(ring, WHITE, *bands, crescent(ring, INK, -1, -4, 0.2),
                       gloss(-8, -19, 9, 3, -22)),
                 inked(oval_d(0, 0, 15, 15), linear(BLUE.dark, BLUE.base)),
                 line("M-5 -4.5 C-5 -11 5.5 -11 5.5 -4.5 C5.5 -1 0 -1 0 2.5", WHITE, 3.8),
                 circle(0, 8.3, 2.3, fill=WHITE))


def speech_bubble():
    d = ("M-13 -22 H13 Q29 -22 29 -6 V-1 Q29 15 13 15 H-2 Q-9 23 -20 24 Q-15 19 -16 15 "
         "Q-29 13 -29 -1 V-6 Q-29 -22 -13 -22 Z")
    return (inked(d, WHITE, crescent(d, PEARL.dark, -1, -3.5, 0.7))
            + place(heart(), y=-3, scale=0.95))


def game_pad():
    d = ("M-16 -17 H16 C27 -17 31 -4 33 9 C35 23 22 25 16 15 Q14 12 10 12 H-10 Q-14 12 -16 15 "
         "C-22 25 -35 23 -33 9 C-31 -4 -27 -17 -16 -17 Z")
    keys = [inked(oval_d(x, y, 3.4, 3.4), hue.base, outline=1.3)
            for x, y, hue in ((17, -8.5, GOLD), (23, -2.5, RED), (17, 3.5, GREEN),
                              (11, -2.5, BLUE))]
    return place(inked(d, WHITE, crescent(d, PEARL.dark, -1, -4, 0.8)),
                 pen("M-22 -2.5 H-10 M-16 -8.5 V3.5", 3.4, VIOLET.base, edge=1.3), *keys,
                 rotate=-6)


def cog():
    tooth = ((18, -15), (24.5, -9), (24.5, 9), (18, 15))
    d = polygon_d([polar(radius, turn + offset) for turn in range(0, 360, 45)
                   for radius, offset in tooth])
    return group(inked(d, WHITE, crescent(d, PEARL.dark, -1, -3, 0.9)),
                 line(oval_d(0, 0, 12.5, 12.5), PEARL.dark, 1.6),
                 inked(oval_d(0, 0, 8, 8), linear(ORANGE.dark, ORANGE.base)))


def trophy():
    cup = "M-16 -22 H16 C16 -3 11 4 3 7 V15 H-3 V7 C-11 4 -16 -3 -16 -22 Z"
    return group(pen("M-15 -16 C-29 -19 -26 -1 -10 0 M15 -16 C29 -19 26 -1 10 0", 3, GOLD.base),
                 inked(cup, shaded(GOLD), gloss(-8, -11, 3, 9, -8)),
                 inked(rounded_d(-13, 14, 26, 9, 3), shaded(ORANGE)))


def tile(hue, symbol, pressed):
    ribbon = rounded_d(3, 67, 114, 26.5, 11)
    paper = mix(CREAM.base, CREAM.dark, 0.7) if pressed else CREAM.base
    return group(button(10, 2, 100, 82, 20, hue, pressed),
                 place(symbol(), x=60, y=35 + (LIP if pressed else 0),
                       scale=0.98 if pressed else 1.05),
                 inked(ribbon, linear(paper if pressed else WHITE, paper),
                       crescent(ribbon, CREAM.dark, 0, -3)))


TILES = {"coins": (GREEN, coin_heap), "help": (AQUA, life_ring), "facebook": (PINK, speech_bubble),
         "moregames": (VIOLET, game_pad), "options": (ORANGE, cog), "gamecenter": (RED, trophy)}

SHEETS = [Sheet("assets/ScreenMenu/Menu-sheet", [
    frame for name, look in TILES.items()
    for frame in button_frames(name, 120, 95, partial(tile, *look))
], trimmed=True)]
