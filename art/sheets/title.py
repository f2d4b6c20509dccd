"""The game's face: the title logo, the launch pictures and the window icon."""

from baker import Frame, Picture, Sheet
from figures import logo
from figures.fish import fish
from figures.hero import hero
from figures.props import bubbles, sea_bed, shell, starfish, sunbeams, weed
from figures.scenery import SEA
from style import AQUA, BLUE, CREAM, NAVY, ORANGE, VIOLET, WHITE, crescent, inked, mix
from svg import circle, group, linear, place, radial, rect, rounded_d


def sand(width, height):
    top = height - 22
    d = (f"M-5 {top - 6} Q{width * 0.15} {top - 14} {width * 0.35} {top} "
         f"T{width * 0.7} {top + 2} T{width + 5} {top - 4} V{height + 5} H-5 Z")
    grains = [circle(x, height - 4 - x * 7 % 11, 1.2, fill=CREAM.base, opacity=0.7)
              for x in range(9, width, 19)]
    return inked(d, linear(CREAM.dark, mix(CREAM.dark, ORANGE.dark, 0.35)),
                 crescent(d, CREAM.base, 0, 4), *grains)


def launch_scene(width, height):
    """Leaves the strip 100 below the middle free for the loading bar."""
    visitors = ((1, "a", -165, -62, 12), (3, "b", -190, -8, -4), (5, "a", -150, 38, -16),
                (2, "a", 160, -70, -14), (4, "c", 192, -18, 2), (1, "b", 155, 34, 14))
    school = [place(fish(species, colouring), x=x, y=y, rotate=turn, mirror=x > 0, scale=1.15)
              for species, colouring, x, y, turn in visitors]
    return group(
        rect(0, 0, width, height, fill=SEA), sunbeams(width, height * 0.85, 0.25),
        sea_bed(width, height, NAVY.light, 0.3), sand(width, height),
        place(weed(), x=38, y=height - 14, scale=1.6),
        place(weed(AQUA), x=width - 40, y=height - 14, scale=1.4),
        place(starfish(ORANGE), x=72, y=height - 18, rotate=-12),
        place(shell(VIOLET), x=width - 72, y=height - 15, rotate=14),
        place(*school, bubbles((-128, -98, 7), (-116, -120, 4), (146, -108, 6), (158, -128, 3.5),
                               (-206, 44, 4), (212, 30, 5)),
              place(logo.logo(), x=-logo.WIDTH * 0.625, y=-126, scale=1.25),
              x=width / 2, y=height / 2))


def launch_picture(name, width, height, density, upright_file=False):
    """A phone's file is upright, and the loading screen turns it a quarter turn to the left."""
    scene = launch_scene(width, height)
    if upright_file:
        scene, width, height = place(scene, x=height, rotate=90), height, width
    return Picture(name, round(width * density), round(height * density),
                   place(scene, scale=density))


def window_icon():
    water = linear(AQUA.base, BLUE.base, BLUE.dark)
    return place(inked(rounded_d(3, 3, 122, 122, 28), water, sunbeams(128, 128, 0.3),
                       circle(64, 66, 62, fill=radial((0, WHITE, 0.6), (1, WHITE, 0))),
                       bubbles((108, 22, 7), (103, 109, 4), (21, 22, 4)), outline=2.5),
                 place(hero(), x=64, y=66, scale=1.02, rotate=-6), scale=2)


SHEETS = [Sheet("assets/ScreenHome/Home-sheet",
                [Frame("game_title", logo.WIDTH, logo.HEIGHT, logo.logo())], trimmed=True)]

PICTURES = [
    launch_picture("Default", 480, 320, 3, upright_file=True),
    launch_picture("Default~iphone", 480, 320, 1, upright_file=True),
    launch_picture("Default@2x~iphone", 480, 320, 2, upright_file=True),
    launch_picture("Default-568h@2x", 568, 320, 2, upright_file=True),
    launch_picture("Default-Landscape~ipad", 480, 360, 1024 / 480),
    launch_picture("Default-Landscape@2x~ipad", 480, 360, 2048 / 480),
    Picture("Icon", 256, 256, window_icon()),
]
