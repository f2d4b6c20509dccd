"""The masks of life bars that are given none. A bar stretches its mask to the size of its fill."""

from baker import Picture
from style import WHITE
from svg import rect


def window(name, radius):
    return Picture(f"assets/General/{name}", 400, 48,
                   rect(0, 0, 400, 48, fill="#000000") + rect(0, 0, 400, 48, radius, fill=WHITE))


PICTURES = [window("mask_life_bar", 12), window("mask_loading_bar", 24)]
