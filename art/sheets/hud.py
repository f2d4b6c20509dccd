"""The controls along the top of the play screen."""

from baker import Frame, Sheet
from figures.bubbles import burst_frame
from figures.controls import (LEAF, button, button_frames, coin_counter, ok_button_frames, pen,
                              upgrade_button)
from style import ORANGE, RED, WHITE, inked, shaded
from svg import circle, group, line, oval_d


def coins(pressed):
    plus = pen("M-4.5 0 H4.5 M0 -4.5 V4.5", 3, edge=1.1)
    return coin_counter(pressed) + button(4, 4, 22, 22, 11, LEAF, pressed, plus)


def menu(pressed):
    return button(5, 2.5, 52, 48, 16, ORANGE, pressed,
                  pen("M-11 -10 H11 M-11 0 H11 M-11 10 H11", 4.6, edge=1.7))


def badge():
    return group(inked(oval_d(10.5, 10.5, 9.5, 9.5), WHITE, outline=1.5),
                 circle(10.5, 10.5, 7.4, fill=shaded(RED)),
                 line("M10.5 6.2 V11", WHITE, 2.8), circle(10.5, 14.8, 1.55, fill=WHITE))


SHEETS = [Sheet("assets/ScreenGame/Game-sheet", [
    *button_frames("coins", 132, 31, coins),
    *button_frames("menu", 62, 53, menu),
    *button_frames("shop", 61, 54, upgrade_button),
    *ok_button_frames(),
    Frame("notifications", 21, 21, badge()),
    burst_frame(),
], trimmed=False)]
