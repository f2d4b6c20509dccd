"""The upgrade cards' icons, and the coin counter that the shop shares."""

from baker import Frame, Sheet
from figures import upgrades
from figures.controls import button_frames, coin_counter
from figures.fish import icon_frames

SHEETS = [Sheet("assets/ScreenUpgrade/Upgrade-sheet", [
    *button_frames("coinsmenu", 132, 31, coin_counter),
    *icon_frames(),
    Frame.centred("icon_fish_max", 61, 81, upgrades.medal()),
    Frame.centred("icon_frequency", 103, 110, upgrades.magnet()),
    Frame.centred("icon_maxfish", 73, 108, upgrades.shoal()),
    Frame.centred("icon_nextfish", 79, 63, upgrades.unknown_fish()),
    Frame.centred("icon_patience", 85, 85, upgrades.hourglass()),
], trimmed=False)]
