"""The upgrade cards' icons, and the coin counter that the shop shares."""

from baker import Frame, Sheet
from figures import upgrades
from figures.controls import button_frames, coin_counter
from figures.fish import icon_frames
from svg import place


def icon(name, width, height, drawing):
    return Frame(f"icon_{name}", width, height, place(drawing, x=width / 2, y=height / 2))


SHEETS = [Sheet("assets/ScreenUpgrade/Upgrade-sheet", [
    *button_frames("coinsmenu", 132, 31, coin_counter),
    *icon_frames(),
    icon("fish_max", 61, 81, upgrades.medal()),
    icon("frequency", 103, 110, upgrades.magnet()),
    icon("maxfish", 73, 108, upgrades.shoal()),
    icon("nextfish", 79, 63, upgrades.unknown_fish()),
    icon("patience", 85, 85, upgrades.hourglass()),
], trimmed=False)]
