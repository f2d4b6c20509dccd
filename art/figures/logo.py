"""The title: FIZO over GLUB in hand-drawn balloon letters, with the puffed-up hero for the O."""

from figures.controls import rimmed
from figures.hero import hero
from figures.props import bubbles
from style import AQUA, GOLD, INK, WHITE
from svg import group, line, linear, path, place

WIDTH, HEIGHT = 190, 161

# Each letter is the path of a fat pen about its own middle, and the path of the glint on it.
LETTERS = {
    "F": ("M-10 24 V-22 Q2 -24 13 -23 M-10 1 H8", "M-13 -14 V-23 Q-12 -26 -4 -26"),
    "I": ("M0 -21 V23", "M-2.5 -23 V-12"),
    "Z": ("M-12 -21 L12 -22 L-12 22 L13 21", "M-13 -24 L-2 -24.5"),
    "G": ("M11 -18 C0 -29 -16 -20 -16 0 C-16 28 15 28 15 6 V4 H5", "M-18 -8 Q-16 -21 -6 -24.5"),
    "L": ("M-8 -22 V21 L11 20.5", "M-10.5 -24 V-12"),
    "U": ("M-12.5 -21 V6 C-12.5 27 12.5 27 12.5 6 V-21", "M-15 -23 V-12 M10 -23 V-18"),
    "B": ("M-12 -22 V22 H0 C18 22 18 -1 -1 -1 H-12 H-2 C14 -1 14 -22 -2 -22 Z",
          "M-14.5 -14 V-23 Q-14 -25 -6 -25"),
}


def letter(name, hue, thickness):
    d, glint = LETTERS[name]
    face = linear((0, hue.light), (0.55, hue.base), (1, hue.base), start=(0, -32), end=(0, 30),
                  absolute=True)
    return group(place(line(d, INK, thickness + 5), y=3), line(d, INK, thickness + 5),
                 line(d, hue.dark, thickness),
                 place(line(d, face, thickness - 3.4), x=-0.6, y=-1.5),
                 line(glint, WHITE, 2.6, opacity=0.9))


def logo():
    """Fills a box of WIDTH by HEIGHT."""
    top = [place(letter(name, GOLD, 16), x=x, y=y, rotate=turn)
           for name, x, y, turn in (("F", 29, 47, -7), ("I", 62, 44, -2), ("Z", 94, 44, 3))]
    bottom = [place(letter(name, AQUA, 14.5), x=x, y=y, rotate=turn)
              for name, x, y, turn in (("G", 32, 115, -5), ("L", 76, 117, 2), ("U", 116, 116, -2),
                                       ("B", 160, 117, 6))]
    puffer = rimmed(1.6, INK, place(hero(full=True), x=146, y=44, scale=0.26, rotate=8))
    # Shuts the chinks between the letters, through which the white rim would show.
    backing = path("M24 28 H140 L160 60 V134 H30 L16 116 L28 92 Z", fill=INK)
    return rimmed(3, WHITE, backing, *bottom, *top, puffer) + bubbles((181, 8, 5), (112, 6, 3.2))
