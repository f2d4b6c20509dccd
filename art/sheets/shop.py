"""The three coin packs and the buy button.

A card has room for an icon about 115 wide, so the wider frames keep empty margins.
"""

from baker import Frame, Sheet
from figures.coin import coin, sparkle
from figures.controls import LEAF, button, button_frames, lettering, pen, rivet
from figures.props import coins, starfish
from style import AQUA, GOLD, INK, NAVY, PEARL, RED, Hue, crescent, gloss, inked, shaded
from svg import circle, ellipse, group, line, linear, oval_d, place, polar, rounded_d

BURLAP = Hue("#f7d9a0", "#dda662", "#a86a35")
WOOD = Hue("#d98a4a", "#ad5c2c", "#74361f")
STEEL = Hue("#d5e4f7", "#8fa8cf", "#566c9e")


def shadow(y, half_width):
    return ellipse(0, y, half_width, 5, fill=INK, opacity=0.4)


def glints(*spots):
    return group(*(place(sparkle(radius), x=x, y=y) for x, y, radius in spots))


def sack():
    belly = "M-13 -13 C-28 -4 -36 12 -33 24 C-31 37 31 37 33 24 C36 12 28 -4 13 -13 Z"
    neck = "M-12 -11 Q-17 -19 -24 -24 Q-16 -29 -9 -23 Q0 -19 9 -24 Q17 -29 24 -24 Q17 -19 12 -11 Z"
    return group(
        shadow(33, 46), coins((-10, -27), (10, -27), (0, -28), scale=0.72),
        inked(neck, shaded(BURLAP), line("M-6 -12L-9 -19M6 -12L9 -19", BURLAP.dark, 1.4)),
        inked(belly, shaded(BURLAP), crescent(belly, BURLAP.dark, -5, -4, 0.6),
              line("M-8 -10Q-14 -5 -16 1M8 -10Q14 -5 16 1", BURLAP.dark, 1.5),
              gloss(-22, 8, 3.5, 9, 25, 0.5)),
        place(coin(), y=14, scale=0.9),
        pen("M-14 -12 Q0 -8 14 -12 M13 -11 Q22 -11 26 -4 M13 -11 Q18 -6 17 0", 3, RED.base, 1.5),
        coins((-37, 26), (40, 27), (28, 28), scale=0.68), glints((-33, -22, 8), (38, -14, 6)))


def chest():
    lid = "M-36 -4 L-41 -27 C-41 -47 41 -47 41 -27 L36 -4 Z"
    lining = "M-31 -4 L-35 -26 C-33 -40 33 -40 35 -26 L31 -4 Z"
    body = "M-41 2 H41 L37 36 Q36 40 32 40 H-32 Q-36 40 -37 36 Z"
    straps = [inked(rounded_d(x, 2, 9, 38, 2), shaded(GOLD), outline=1.6)
              + rivet(x + 4.5, 18, 1.4) + rivet(x + 4.5, 32, 1.4) for x in (-32, 23)]
    return group(
        shadow(40, 52), inked(lid, shaded(GOLD)),
        inked(lining, linear(WOOD.dark, WOOD.base), line("M-40 -27H40M-40 -16H40", WOOD.dark, 1.4),
              outline=1.6),
        coins((0, -21), (-13, -15), (14, -15), (-26, -6), (27, -6), (2, -9), (-12, -3), (15, -2),
              scale=0.74),
        inked(body, shaded(WOOD), line("M-40 18H40M-40 29H40", WOOD.dark, 1.4)), *straps,
        inked(rounded_d(-44, 0, 88, 9, 4), shaded(GOLD)),
        inked("M-9 3 H9 V16 Q9 23 0 25 Q-9 23 -9 16 Z", shaded(GOLD), outline=1.7),
        circle(0, 11.5, 2.7, fill=INK), line("M0 12V18", INK, 2.4),
        coins((-45, 34), (46, 35), scale=0.66), glints((-23, -24, 8), (47, -33, 7), (24, -20, 5)))


def safe():
    body, vault = rounded_d(-46, -44, 74, 80, 10), rounded_d(-38, -36, 58, 64, 5)
    door = "M22 -37 L50 -44 Q55 -45 55 -39 V31 Q55 37 50 36 L22 29 Z"
    spokes = "".join("M0 0L{:.2f} {:.2f}".format(*polar(14, turn)) for turn in range(0, 360, 60))
    wheel = group(pen(spokes, 2.4, GOLD.base, 1.4),
                  pen(oval_d(0, 0, 9.5, 9.5), 2.4, GOLD.base, 1.4),
                  inked(oval_d(0, 0, 3.6, 3.6), RED.base, outline=1.4))
    hoard = [(x + (6 if row % 2 else 0), y) for row, y in enumerate(range(-14, 30, 10))
             for x in range(-33, 22, 13)]
    return group(
        shadow(41, 55),
        inked(body, shaded(STEEL), crescent(body, PEARL.light, 2, 3, 0.7)),
        inked(vault, linear(INK, NAVY.base), coins((-15, -23), (-2, -21), *hoard, scale=0.66)),
        inked(door, shaded(STEEL), line("M27 -32 L50 -38 V30 L27 24 Z", STEEL.dark, 1.3)),
        group(wheel, transform="translate(39 -4) scale(.82 1.05)"),
        coins((-20, 29), (-5, 28), (9, 32), (-33, 35), (-47, 37), (-17, 37), (-1, 38), (22, 38),
              scale=0.7),
        place(starfish(AQUA), x=-44, y=-35, scale=0.62, rotate=-18),
        glints((10, -26, 8), (-52, 8, 6), (42, 40, 6)))


def buy_with_money(pressed):
    cart = group(pen("M-11 -8 H-7.5 L-4 4 H7 L10 -5 H-6", 2.4, edge=1.5),
                 pen("M-2.5 9 h.01 M5.5 9 h.01", 3.6, edge=1.5))
    return button(2, 4, 86, 36, 13, LEAF, pressed,
                  place(cart, x=-22) + lettering("Buy", 14, 7.5, 26, edge=1.7))


SHEETS = [Sheet("assets/ScreenShop/Shop-sheet", [
    *button_frames("buywcash", 90, 41, buy_with_money),
    Frame.centred("icon_coinpack1", 123, 79, sack()),
    Frame.centred("icon_coinpack2", 128, 94, chest()),
    Frame.centred("icon_coinpack3", 149, 97, place(safe(), scale=0.96)),
], trimmed=True)]
