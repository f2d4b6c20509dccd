"""What several screens share: the panel, the list card, the awning and the common buttons."""

from baker import Frame, Sheet
from figures.coin import coin
from figures.controls import (brass_window, button, button_frames, lettering, pen, rivet,
                              round_button)
from figures.props import bubbles, sea_bed, shell, starfish, sunbeams, weed
from style import (AQUA, BLUE, CREAM, GOLD, INK, NAVY, ORANGE, PINK, RED, VIOLET, WHITE, crescent,
                   inked, mix)
from svg import blurred, circle, group, line, linear, oval_d, path, place, radial


def box():
    rivets = [rivet(x, y, 2) for x in range(52, 400, 65) for y in (7.5, 236)]
    rivets += [rivet(x, y, 2) for x in (7.5, 421.5) for y in (62, 122, 182)]
    glass = radial(mix(BLUE.dark, BLUE.base, 0.3), BLUE.dark, NAVY.base, centre=(0.5, 0.15),
                   radius=0.9)
    return group(
        brass_window(2, 2, 425, 240, 30, 11, glass, sunbeams(429, 210, 0.12),
                     sea_bed(429, 236, NAVY.dark, 0.55),
                     bubbles((36, 104, 5), (45, 86, 3), (35, 70, 2.2), (396, 92, 6), (386, 70, 3.5),
                             (397, 54, 2.4), opacity=0.45)),
        *rivets,
        place(weed(), x=19, y=235, rotate=-3, scale=0.95),
        place(shell(), x=22, y=228, rotate=-14, scale=0.9),
        place(starfish(), x=408, y=21, rotate=16))


def item_slot():
    """The icon goes on the glow at the left; the rest stays dark for the texts."""
    glow = radial((0, BLUE.light, 0.95), (0.55, BLUE.base, 0.6), (1, BLUE.base, 0))
    rays = [place(path("M0 0 L-9 -62 H9 Z"), rotate=turn) for turn in range(10, 370, 36)]
    fade = radial((0, WHITE, 0.4), (1, WHITE, 0), centre=(0, 0), radius=60, absolute=True)
    return brass_window(1.5, 1.5, 396, 119, 20, 5.5, linear(NAVY.base, NAVY.dark),
                        sea_bed(399, 124, INK, 0.4), circle(66, 61, 64, fill=glow),
                        place(group(*rays, fill=fade), x=66, y=61))


def awning():
    """The cloth ends above the first card; only the charms beside the list hang lower."""
    count, middle = 13, 264.5
    stripes, shadows = [], []
    for index in range(count):
        hue = CREAM if index % 2 else RED
        top, low = ([middle + (index + side - count / 2) * step for side in (0, 1)]
                    for step in (38, 40.5))
        roof = f"M{top[0]} -2 H{top[1]} L{low[1]} 42 H{low[0]} Z"
        flap = f"M{low[0]} 42 H{low[1]} V47 C{low[1]} 69 {low[0]} 69 {low[0]} 47 Z"
        shadows.append(path(flap))
        stripes += [inked(roof, linear(hue.dark, hue.base, mix(hue.base, hue.light, 0.6)),
                          outline=1.4),
                    inked(flap, linear(mix(hue.base, hue.dark, 0.5), hue.base),
                          crescent(flap, hue.dark, 0, -4, 0.7))]

    def charm(x, drop, thing):
        beads = [inked(oval_d(x, y, 3, 3), WHITE, outline=1.3) for y in range(73, drop - 18, 9)]
        return group(pen(f"M{x} 55 V{drop}", 1.2, CREAM.dark, edge=0.9), *beads,
                     place(thing, x=x, y=drop, scale=0.85))

    return group(blurred(2, place(*shadows, y=4), fill=INK, opacity=0.35),
                 charm(middle - 221, 110, starfish(ORANGE)),
                 charm(middle + 221, 101, place(shell(PINK), rotate=180)), *stripes)


def back(pressed):
    return round_button(56, ORANGE, pressed, pen("M11 0 H-10 M-2 -9 L-11 0 L-2 9", 5.5))


def buy_with_coins(pressed):
    """The price, up to five digits in dark blue, goes left of the coin."""
    return (button(5, 7, 78, 33, 12, AQUA, pressed)
            + place(coin(), x=76.5, y=24.5 if pressed else 22, scale=0.9))


def no_ads(pressed):
    ring = oval_d(0, 0, 13.5, 13.5)
    sign = group(circle(0, 0, 13.5, fill=WHITE), line("M-9 9 L9 -9", RED.base, 3.4),
                 lettering("AD", 0, 6.3, 18, INK, edge=0),
                 line(ring, INK, 6), line(ring, RED.base, 3.4))
    return button(1.5, 2, 116, 43, 15, VIOLET, pressed,
                  place(sign, x=-35) + lettering("No Ads", 18, 8.5, 26, GOLD.light, edge=1.7))


SHEETS = [Sheet("assets/General/General-sheet", [
    Frame("awning", 529, 131, awning()),
    Frame("box", 429, 244, box()),
    Frame("item_slot", 399, 122, item_slot()),
    *button_frames("back", 56, 56, back),
    *button_frames("buywcoins", 90, 41, buy_with_coins),
    *button_frames("noads", 119, 47, no_ads),
], trimmed=True)]
