"""The library's own picture: the button that closes an advertisement or a web page."""

from baker import Picture
from figures.controls import pen, round_button
from style import RED

PICTURES = [Picture("zqlibrary/ZQAssets/ZQClose_button", 44, 44,
                    round_button(44, RED, False, pen("M-6 -6 L6 6 M6 -6 L-6 6", 4, edge=1.6)),
                    scales=(1, 2, 4))]
