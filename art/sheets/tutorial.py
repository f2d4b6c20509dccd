"""The five pages of the picture tutorial. A new player starts at the second."""

from baker import Frame, Sheet
from figures import upgrades
from figures.coin import coin, sparkle
from figures.controls import arrow, hand, lettering, ripple, upgrade_button
from figures.fish import fish
from figures.hero import hero
from figures.props import coins
from style import AQUA, BLUE, GOLD, WHITE, inked
from svg import circle, group, line, place, polar, polygon_d, radial

# The game puts a page 12 right of and 3 below its panel's middle, about which pages are drawn.
PANEL_MIDDLE = {"x": 421 / 2 - 12, "y": 216 / 2 - 3}
PAGE_COUNT = 5


def page(number, headline, advice, picture):
    dots = [circle((index - 3) * 11, 102, 3.2 if index == number else 2.4,
                   fill=GOLD.base if index == number else BLUE.base)
            for index in range(1, PAGE_COUNT + 1)]
    onwards = (lettering("Tap", 177, 103, 15, AQUA.light, edge=1.2, anchor="end")
               + line("M181 94 L185 98 L181 102", AQUA.light, 2))
    return Frame(f"tutorial{number}", 421, 216, place(
        picture, lettering(headline, 0, -76, 31, GOLD.base), lettering(advice, 0, 89, 21, edge=1.5),
        *dots, onwards, **PANEL_MIDDLE))


def spotlight(x, y, radius):
    return circle(x, y, radius, fill=radial((0, BLUE.light, 0.6), (1, BLUE.light, 0)))


def trail(d):
    return line(d, WHITE, 3.2, stroke_dasharray="0.1 8", opacity=0.85)


def then(x, y=0):
    return place(arrow(AQUA), x=x, y=y, rotate=90)


def swarm(x, y, *members):
    """Fish that face (x, y), each given as (species, colouring, distance, degrees)."""
    def member(species, colouring, distance, degrees):
        dx, dy = polar(distance, degrees)
        return place(fish(species, colouring), x=x + dx, y=y + dy, mirror=dx > 0,
                     rotate=degrees if dx > 0 else degrees - 180)

    return group(*(member(*each) for each in members))


def pow_star(x, y):
    points = [polar(5 if index % 2 else 11, index * 22.5 + 10) for index in range(16)]
    return place(inked(polygon_d(points), WHITE, outline=1.4), x=x, y=y)


def steer():
    return group(spotlight(-100, 5, 75), trail("M-28 4 C10 22 30 -40 88 -36"),
                 place(hero(trail=(-3, 0.7)), x=-88, y=0, rotate=-6),
                 place(ripple(25, 0.5), ripple(15), place(hand(), y=-2, scale=0.88, rotate=-18),
                       x=108, y=-34))


def get_poked():
    return group(spotlight(-105, 0, 75), spotlight(110, 0, 85),
                 place(hero(), x=-105, y=4, scale=0.78),
                 swarm(-105, 4, (1, "a", 60, 200), (2, "a", 60, -42), (3, "a", 66, 142),
                       (4, "c", 68, 32)),
                 pow_star(-139, -9), pow_star(-77, -21), then(8),
                 place(hero(full=True), x=110, y=0, scale=0.44, rotate=6))


def catch_coins():
    sinking = ((-108, -25), (116, -19), (154, 35), (-146, 35))
    falls = "".join(f"M{x - 4} {y - 20} v-12 M{x + 4} {y - 20} v-18" for x, y in sinking)
    return group(spotlight(0, 15, 80), line(falls, WHITE, 2, opacity=0.45),
                 coins(*sinking, scale=1.1),
                 place(hero(trail=(-2.2, 0.6)), x=-4, y=18, rotate=8),
                 place(sparkle(26), x=30, y=-32), place(coin(), x=30, y=-32, scale=1.25),
                 place(sparkle(7), x=3, y=-48), lettering("+5", 68, -34, 30, GOLD.light))


def fish_pay():
    around = ((1, "a", 74, 180), (2, "a", 72, 220), (3, "b", 72, 140), (4, "a", 72, -40),
              (5, "c", 72, 40))
    return group(spotlight(-90, 0, 80), spotlight(122, 0, 70),
                 place(hero(full=True), x=-90, y=0, scale=0.36), swarm(-90, 0, *around), then(22),
                 coins((92, 12), (152, 12), (107, -13), (137, -13), (122, 13), scale=1.15),
                 place(sparkle(9), x=162, y=-28), place(sparkle(6), x=80, y=-18),
                 lettering("5 fish = 5 coins", 122, 54, 19, GOLD.light, edge=1.5))


def buy_upgrades():
    return group(spotlight(-135, -10, 62), spotlight(70, 0, 85),
                 place(upgrade_button(False), x=-175, y=-52, scale=1.25),
                 place(ripple(11), place(hand(), scale=0.62, rotate=-22), x=-120, y=-2), then(-58),
                 place(upgrades.hourglass(), x=0, y=0, scale=0.85),
                 place(upgrades.shoal(), x=70, y=0, scale=0.92),
                 place(upgrades.magnet(), x=150, y=0, scale=0.82))


PAGES = [
    page(1, "Swim around!", "Touch anywhere and Fizo follows your finger.", steer()),
    page(2, "Don't get poked!", "Too many pokes and Fizo puffs up.", get_poked()),
    page(3, "Catch the coins!", "Grab them before they sink out of sight.", catch_coins()),
    page(4, "Draw a crowd!", "When Fizo puffs up, every fish pays a coin.", fish_pay()),
    page(5, "Buy upgrades!", "Last longer, meet new fish and earn more.", buy_upgrades()),
]

SHEETS = [Sheet(f"assets/ScreenTutorial/Tutorial{index}-sheet", PAGES[2 * index:2 * index + 2],
                trimmed=True) for index in range(3)]
