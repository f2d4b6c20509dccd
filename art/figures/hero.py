"""The hero: a puffer fish seen head-on, cut into slices from the mouth to the tail.

The game lets each slice trail the one before it, in any direction, which shows the body from the
side. So every slice takes its colours from the same skin, and its edge is only a faint line: the
lines pile up into an outline along the silhouette and stay soft ribs inside it.
"""

import math

from style import CREAM, GOLD, INK, ORANGE, OUTLINE, PINK, RED, WHITE, crescent, gloss, inked, mix
from svg import circle, clipped, ellipse, group, line, linear, oval_d, path, place, polar, radial

BODY_SLICES = range(1, 19)
TAIL_SLICES = range(19, 23)
WIDEST_FULL_SLICE = 9

_EDGE = "#6b1a3a"
_THROAT = "#5c1238"
_AXIS = 3  # the slim body lies this far below the centre, to leave room for the back fin

# Half the height of each slim slice, and the radius of each inflated one.
_SLIM = (31, 31.5, 31.5, 31, 30.2, 29.2, 27.9, 26.3, 24.5, 22.5, 20.3, 18, 15.7, 13.5, 11.5, 9.8,
         8.4, 7.5)
_FULL = (80, 88, 98, 106, 112, 117, 120, 122, 123, 121, 117, 111, 103, 93, 81, 67, 52, 36)
_BACK_FIN_TOP = {5: -32, 6: -35, 7: -36, 8: -35, 9: -32, 10: -27.5, 11: -22}


def hero(full=False, trail=(0, 0)):
    """The whole fish, its head on the origin, each slice `trail` away from the one before."""
    fin_x = 85 if full else 25
    fins = (place(fin(), x=side * fin_x, y=22, mirror=side < 0) for side in (-1, 1))
    layers = [mouth(full), *(body(number, full) for number in BODY_SLICES),
              *(tail(number) for number in TAIL_SLICES)]
    layers[3] += "".join(fins)
    return group(*(place(layer, x=depth * trail[0], y=depth * trail[1])
                   for depth, layer in reversed(list(enumerate(layers)))))


def mouth(full):
    return _gasp() if full else _smile()


def body(number, full):
    if full:
        return _full_slice(number) + (_startled_face() if number == 1 else "")
    return _slim_slice(number) + (_happy_face() if number == 1 else "")


def tail(number):
    """The slices grow taller and the last ones part in the middle: side by side, a forked fin."""
    step = number - TAIL_SLICES[0]
    reach, gap = ((14, 0), (21, 0), (27, 1), (31, 12))[step]
    colour = mix(RED.base, RED.light, step / 4)
    spans = [(-reach, -gap), (gap, reach)] if gap else [(-reach, reach)]
    return group(*(_soft_edged(oval_d(0, _AXIS + (top + bottom) / 2, 7 - step * 0.5,
                                      (bottom - top) / 2), colour) for top, bottom in spans))


def fin():
    """The right fin, its root on the origin."""
    d = ("M2 0 C8 -4 16 -7.4 24 -7.3 C29 -7.2 30.5 -4.4 28 -2.4 C31 -1 31 2 27.4 2.8 "
         "C28.6 5.6 26 7.4 21 7.3 C14 7.2 7 4.5 2 0 Z")
    rays = line("M10 -0.6 Q19 -2.8 28 -2.4 M10 1 Q19 3 27.4 2.8", RED.dark, 1)
    return inked(d, linear(RED.base, RED.base, RED.light, end=(1, 0)), rays,
                 gloss(21, -5, 5, 1.1, rotate=-8), outline=1.6)


def _soft_edged(d, fill, *details, strength=0.2):
    return group(line(d, _EDGE, 2 * OUTLINE - 0.6, opacity=strength), path(d, fill=fill),
                 clipped(d, *details) if details else "")


def _slim_slice(number):
    ry = _SLIM[number - 1]
    rx = ry * (1.3 - 0.022 * (number - 1))
    depth = (number - 1) / len(_SLIM)
    stops = ((0, ORANGE.base), (0.3, mix(ORANGE.base, GOLD.base, 0.6)), (0.58, GOLD.base),
             (0.72, CREAM.base), (0.86, CREAM.base), (1, CREAM.dark))
    skin = linear(*((offset, mix(colour, ORANGE.dark, 0.45 * depth)) for offset, colour in stops))
    d = oval_d(0, _AXIS, rx, ry)

    back_fin = ""
    if number in _BACK_FIN_TOP:
        top = _BACK_FIN_TOP[number]
        back_fin = _soft_edged(oval_d(0, top + 14.5, 6, 14), mix(RED.base, RED.light, depth * 0.6))
    freckles = []
    if 2 <= number <= 14:
        for angle in range(-170 + number % 2 * 17, 0, 34):
            x, y = polar(1, angle)
            freckles.append(circle(x * (rx - 3), _AXIS + y * (ry - 3), 0.7 + ry / 26,
                                   fill=ORANGE.dark, opacity=0.7))
    return back_fin + _soft_edged(d, skin, *freckles)


def _eye(x, y, radius, pupil, squint):
    """`squint` moves the pupil towards the nose."""
    d = oval_d(0, 0, radius, radius * 1.08)
    look = -math.copysign(squint, x)
    iris = group(
        ellipse(0, 0, pupil, pupil * 1.08, fill=linear((0.25, INK), (1, "#2fb7e8")), stroke=INK,
                stroke_width=pupil * 0.12),
        circle(0, -pupil * 0.08, pupil * 0.68, fill=INK),
        circle(-pupil * 0.36, -pupil * 0.44, pupil * 0.36, fill=WHITE),
        circle(pupil * 0.4, pupil * 0.36, pupil * 0.16, fill=WHITE))
    return place(inked(d, WHITE, crescent(d, "#cddcf7", -radius * 0.08, -radius * 0.18),
                       place(iris, x=look, y=radius * 0.06)), x=x, y=y)


def _blush(x, y, radius):
    glow = radial((0, RED.base, 0.7), (0.55, RED.base, 0.45), (1, RED.base, 0))
    return ellipse(x, y, radius, radius * 0.66, fill=glow)


def _happy_face():
    freckles = (circle(x, y, radius, fill=ORANGE.dark, opacity=0.6)
                for x, y, radius in ((0, -15, 1.7), (4.5, -21, 2), (-3, -21.5, 1.3)))
    return group(
        gloss(0, -22, 17, 4.2, opacity=0.55), *freckles,
        _blush(-26, 12, 10), _blush(26, 12, 10),
        _eye(-21.5, -9.5, 14, 8.6, 2), _eye(21.5, -9.5, 14, 8.6, 2))


def _smile():
    d = "M-9.5 8 Q0 11.5 9.5 8 C9.5 16 5.5 20.5 0 20.5 C-5.5 20.5 -9.5 16 -9.5 8 Z"
    return group(
        inked(d, _THROAT, ellipse(0, 20, 6.5, 5, fill=PINK.base),
              path("M-3.6 8 V12 Q0 13.6 3.6 12 V8 Z", fill=WHITE), outline=1.8),
        line("M-11.6 8.8 Q-10.6 6.6 -8.4 6.2 M11.6 8.8 Q10.6 6.6 8.4 6.2", INK, 1.4))


def _full_slice(number):
    radius = _FULL[number - 1]
    ball = _FULL[WIDEST_FULL_SLICE - 1]
    behind = max(0, number - WIDEST_FULL_SLICE) * 0.05
    # Rings about the centre, because the game turns every slice by an angle of its own.
    skin = radial(*((offset, mix(colour, ORANGE.dark, behind)) for offset, colour in (
        (0, mix(GOLD.light, GOLD.base, 0.45)), (0.55, GOLD.base), (0.86, ORANGE.base),
        (1, mix(ORANGE.base, ORANGE.dark, 0.6)))), centre=(0, 0), radius=ball, absolute=True)
    belly = radial((0, CREAM.base, 1), (0.72, CREAM.base, 0.92), (1, CREAM.base, 0))
    shade = radial((0.7, ORANGE.dark, 0), (1, ORANGE.dark, 0.35 + behind), centre=(0, 0),
                   radius=ball, absolute=True)
    d = oval_d(0, 0, radius, radius)
    strength = 1 if number == WIDEST_FULL_SLICE else min(0.25, max(0, (number - 4) * 0.06))
    disc = _soft_edged(d, skin, ellipse(0, 100, 140, 95, fill=belly), path(d, fill=shade),
                       strength=strength)
    return disc + _spikes(number, radius, ball)


def _spikes(number, radius, ball):
    """Spikes stand on a slice's rim; the nearer the face, the more they point at the viewer."""
    count = {2: 11, 4: 14, 6: 16, 9: 20, 11: 16, 13: 14, 15: 11, 17: 8}.get(number, 0)
    length = 30 * (radius / ball) ** 1.7 if number <= WIDEST_FULL_SLICE else 24
    half = 7.5 if number > 2 else 6
    sides = (f"M0 {-half} Q{length * 0.5:.1f} {-half * 0.6:.1f} {length - 1:.1f} -1 "
             f"Q{length + 0.5:.1f} 0 {length - 1:.1f} 1 Q{length * 0.5:.1f} {half * 0.6:.1f} 0 {half}")
    spike = group(
        path(f"{sides} Q{-half} 0 0 {-half} Z",
             fill=linear((0, ORANGE.light), (0.55, CREAM.base), (1, WHITE), end=(1, 0))),
        line(sides, INK if number >= 6 else _EDGE, OUTLINE if number >= 6 else 1.5))
    angles = (-90 + (index + number % 4 / 4) * 360 / count for index in range(count))
    return group(*(place(place(spike, x=radius - 7), rotate=angle) for angle in angles))


def _startled_face():
    brow = line("M-14 3 Q-2 -6 13 -3", _EDGE, 4)
    cheek = line("M20 14 Q13 29 22 44", ORANGE.dark, 2, opacity=0.7)
    return group(
        gloss(-12, -66, 26, 8, rotate=-10, opacity=0.6),
        _blush(-50, 22, 23), _blush(50, 22, 23), cheek, place(cheek, mirror=True),
        _eye(-33, -22, 25, 7.5, 5), _eye(33, -22, 25, 7.5, 5),
        place(brow, x=-37, y=-57, rotate=-10), place(brow, x=37, y=-57, rotate=10, mirror=True))


def _gasp():
    lips = oval_d(0, 29, 13, 16)
    return group(
        inked(lips, linear(RED.light, RED.base), crescent(lips, RED.dark, -1, -2.5, 0.6),
              gloss(-4, 17.5, 4.5, 1.8, rotate=-25)),
        inked(oval_d(0, 29.5, 6, 8.5), _THROAT, ellipse(0, 38, 6, 4.5, fill=PINK.base), outline=1.4))
