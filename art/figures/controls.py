"""What the screens are made of: buttons, panels, lettering and the pointing hand."""

from html import escape

from baker import Frame
from figures.coin import coin
from style import (BLUE, GOLD, GREEN, INK, NAVY, ORANGE, OUTLINE, PEARL, RED, VIOLET, WHITE, Hue,
                   crescent, gloss, inked, mix, shaded)
from svg import (circle, define, element, group, line, linear, oval_d, place, polar, rect,
                 rounded_d)

LIP = 3  # how far a button's face stands above its base, and so how far it sinks
LEAF = Hue(GREEN.base, mix(GREEN.base, GREEN.dark, 0.75), GREEN.dark)  # dark enough for white text


def button_frames(name, width, height, draw):
    """Both looks of a button, from `draw(pressed)`."""
    return [Frame(f"bt_{name}_notpressed", width, height, draw(False)),
            Frame(f"bt_{name}_pressed", width, height, draw(True))]


def darkened(hue):
    return Hue(hue.base, mix(hue.base, hue.dark, 0.6), mix(hue.dark, INK, 0.15))


def button(x, y, width, height, radius, hue, pressed, symbol=""):
    """A glossy key that fills the box. The symbol is centred on its face and sinks with it."""
    top = y + (LIP if pressed else 0)
    face_height = height - LIP
    whole = rounded_d(x, top, width, y + height - top, min(radius, (y + height - top) / 2))
    radius = min(radius, face_height / 2)
    face = rounded_d(x, top, width, face_height, radius)
    if pressed:
        lit = [rect(x, top, width, face_height, radius, fill=shaded(darkened(hue))),
               crescent(face, INK, 0, 3.5, 0.3)]
    else:
        sheen = linear((0, WHITE, 0.55), (1, WHITE, 0.05))
        lit = [rect(x, top, width, face_height - 1, radius, fill=shaded(hue)),
               rect(x + 4 + radius / 6, top + 3, width - 8 - radius / 3, face_height * 0.42,
                    min(radius - 3, face_height * 0.21), fill=sheen)]
    return (inked(whole, mix(hue.dark, INK, 0.3), *lit)
            + place(symbol, x=x + width / 2, y=top + face_height / 2))


def round_button(size, hue, pressed, symbol):
    """A round key in a white ring, in a square of that size."""
    middle, radius = size / 2, size / 2 - 6
    return (inked(oval_d(middle, middle, middle - 1.5, middle - 1.5), shaded(PEARL))
            + button(6, 6, 2 * radius, 2 * radius, radius, hue, pressed, symbol))


def coin_counter(pressed):
    """132 by 31: the game writes the balance, up to seven digits, just left of the middle."""
    well = rounded_d(2.5, 2.5, 118, 25, 12.5)
    top, bottom = (INK, NAVY.dark) if pressed else (NAVY.dark, NAVY.light)
    return group(line(well, WHITE, 4.6),
                 inked(well, linear(top, bottom), crescent(well, INK, 0, 3, 0.4)),
                 place(coin(), x=116.5, y=15.5, scale=0.95 if pressed else 1.08))


def pen(d, width, colour=WHITE, edge=OUTLINE):
    """A stroke with an ink outline."""
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def lettering(words, x, y, size, colour=WHITE, edge=OUTLINE, anchor="middle"):
    """Outlined words in the game's font, standing on y."""
    def layer(**paint):
        return element("text", escape(words), x=x, y=y, font_family="Yanone Kaffeesatz",
                       font_weight="bold", font_size=size, text_anchor=anchor, **paint)

    outline = layer(fill=INK, stroke=INK, stroke_width=2 * edge, stroke_linejoin="round")
    return outline + place(outline, y=edge / 2) + layer(fill=colour)


def rimmed(width, colour, *children):
    """Puts one border around all that the children cover, like the edge of a sticker."""
    offsets = [polar(width, degrees) for degrees in range(0, 360, 15)]
    copies = [element("feOffset", **{"in": "SourceAlpha"}, dx=dx, dy=dy, result=f"copy{index}")
              for index, (dx, dy) in enumerate(offsets)]
    merged = [element("feMergeNode", **{"in": f"copy{index}"}) for index in range(len(offsets))]
    border = define("filter", *copies, element("feMerge", *merged, result="spread"),
                    element("feFlood", flood_color=colour),
                    element("feComposite", in2="spread", operator="in"),
                    x="-25%", y="-25%", width="150%", height="150%",
                    color_interpolation_filters="sRGB")
    return group(*children, filter=border) + group(*children)


def rivet(x, y, radius=2.4):
    return (circle(x, y + 0.7, radius + 0.3, fill=ORANGE.dark)
            + circle(x, y, radius, fill=GOLD.light)
            + circle(x - radius / 4, y - radius / 4, radius / 2.5, fill=WHITE))


def brass_window(x, y, width, height, radius, rim, glass, *behind_glass):
    """A brass frame `rim` thick around a pane, with the details clipped to the pane."""
    outer = rounded_d(x, y, width, height, radius)
    pane = rounded_d(x + rim, y + rim, width - 2 * rim, height - 2 * rim, radius - rim)
    brass = linear(GOLD.base, mix(GOLD.base, ORANGE.base, 0.5), ORANGE.base)
    return group(
        inked(outer, brass, crescent(outer, GOLD.light, 0, rim * 0.25 + 1),
              crescent(outer, ORANGE.dark, 0, -rim * 0.25 - 1)),
        inked(pane, glass, *behind_glass, crescent(pane, INK, 0, rim * 0.45, 0.25)))


def hand():
    """A white glove, about 68 by 100, with the tip of its pointing finger on the origin."""
    glove = ("M-8 8 A8 8 0 0 1 8 8 V35 C9 27 21 28 21 37 C23 31 33 32 33 42 C36 37 44 39 44 48 V60 "
             "C44 72 39 78 35 86 H1 C-4 76 -14 69 -22 56 C-27 47 -17 41 -11 50 L-8 54 Z")
    cuff = rounded_d(-4, 82, 44, 15, 7)
    return group(
        inked(glove, linear(WHITE, PEARL.base), crescent(glove, PEARL.dark, -4, -3, 0.75)),
        line("M8 35V46M21 37V48M33 42V51M-8 54Q-6 58 -6 61", INK, OUTLINE),
        line("M10 61L11 73M19 61V74M28 62L26.5 73", PEARL.dark, 2.2),
        inked(cuff, shaded(RED), gloss(15, 86.5, 14, 2.4)))


def ripple(radius, opacity=1.0):
    """The ring that marks a touch."""
    return group(circle(0, 0, radius, fill=BLUE.light, opacity=0.35),
                 line(oval_d(0, 0, radius, radius), WHITE, 2.6), opacity=opacity)


def arrow(hue):
    """A fat arrow, about 30 by 30, that points up."""
    d = ("M0 -15 L14 1 Q15 3 12.5 3 H6.5 V12 Q6.5 14 4.5 14 H-4.5 "
         "Q-6.5 14 -6.5 12 V3 H-12.5 Q-15 3 -14 1 Z")
    return inked(d, shaded(hue), crescent(d, WHITE, 1.5, 2.5, 0.6))


def ok_button_frames():
    """Sits low in its frame, because the game draws the caption below the middle."""
    return button_frames("style01", 123, 45,
                         lambda pressed: button(10, 8, 103, 34, 16, LEAF, pressed))


def upgrade_button(pressed):
    """61 by 54: the play screen's way to the upgrades, which the tutorial also shows."""
    return button(4.5, 3, 52, 48, 16, VIOLET, pressed, place(arrow(GOLD), scale=1.05))
