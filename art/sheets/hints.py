"""The tutorial's pop-ups over the running game: the tapping hand and the message box."""

from baker import Frame, Sheet
from figures.controls import brass_window, hand, ok_button_frames, ripple
from figures.props import sea_bed, shell, starfish, weed
from style import CREAM
from svg import group, linear, place


def tap(rings, lift):
    glove = place(hand(), x=lift / 3, y=lift - 3, scale=0.97 + lift / 300, rotate=-lift / 4)
    return place(rings, glove, x=27, y=27)


def message_box():
    return group(brass_window(1.5, 1.5, 311, 119, 20, 5.5, linear(CREAM.light, CREAM.base),
                              sea_bed(314, 128, CREAM.dark, 0.4)),
                 place(weed(), x=20, y=115, scale=0.8),
                 place(shell(), x=34, y=107, scale=0.75, rotate=12),
                 place(starfish(), x=292, y=101, scale=0.95, rotate=-14))


SHEETS = [Sheet("assets/General/InGameTutorial-sheet", [
    *ok_button_frames(),
    Frame("mao1-1", 79, 135, tap("", 7)),
    Frame("mao1-2", 79, 135, tap(ripple(14), 0)),
    Frame("mao1-3", 79, 135, tap(ripple(24, 0.6) + ripple(15, 0.9), 1.5)),
    Frame("tutorial_box", 314, 122, message_box()),
], trimmed=False)]
