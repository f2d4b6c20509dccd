"""Air bubbles. They hold only light, so they look right drawn normally or additively."""

from baker import Frame
from style import WHITE
from svg import circle, ellipse, group, line, place, radial

_FILM = "#c8f4ff"


def bubble(radius):
    film = radial((0, _FILM, 0.04), (0.65, _FILM, 0.12), (0.9, _FILM, 0.4), (1, _FILM, 0.7))
    return group(
        circle(0, 0, radius, fill=film, stroke=_FILM, stroke_opacity=0.75,
               stroke_width=0.45 + radius * 0.035),
        place(place(ellipse(0, -6.2, 3, 1.6, fill=WHITE, opacity=0.95), rotate=-38),
              line("M6.9 2.2 A7.2 7.2 0 0 1 1.8 7", WHITE, 0.9, opacity=0.55), scale=radius / 10))


def burst_frame():
    """The cluster of which the curtain of bubbles at the end of a game is made."""
    cluster = ((14, 15, 12), (35.5, 21.5, 7.5), (33, 6.5, 4.2), (43, 9.5, 2.4), (25, 27.5, 2))
    # Dimmed, because several clusters overlap everywhere and their light adds up.
    return Frame("part_bubbles", 47, 31,
                 group(*(place(bubble(radius), x=x, y=y) for x, y, radius in cluster), opacity=0.65))
