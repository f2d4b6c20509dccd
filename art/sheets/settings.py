"""The settings screen's check box and its captioned button."""

from baker import Picture, Sheet
from figures.controls import LEAF, button, button_frames, pen
from style import CREAM, GREEN, WHITE, crescent, inked
from svg import linear, rect, rounded_d


def check_box(ticked):
    """The game shows the pressed frame for a switch that is on."""
    well = rounded_d(5, 6, 30, 29, 9)
    tick = pen("M11.5 19.5 L19 27.5 Q26 14 37 6.5", 5.6, GREEN.base) if ticked else ""
    return inked(well, linear(CREAM.base, WHITE), crescent(well, CREAM.dark, 1, 4)) + tick


SHEETS = [Sheet("assets/ScreenSettings/Settings-sheet", [
    *button_frames("checkbox", 43, 40, check_box),
    *button_frames("style02", 139, 40, lambda pressed: button(4, 6, 131, 33, 15, LEAF, pressed)),
], trimmed=False)]

# A scroll view's mask: white shows the panel's pane, and the black border hides the rest.
PICTURES = [Picture("assets/General/mask_settings", 412, 228,
                    rect(0, 0, 412, 228, fill="#000000") + rect(4, 4, 404, 220, 19, fill=WHITE))]
