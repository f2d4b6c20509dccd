"""The hero: a puffer fish seen head-on, cut into slices from the mouth to the tail.

The game lets each slice trail the one before it, in any direction, which shows the body from the
side. So every slice takes its colours from the same skin, and behind the head a slice has no ink,
which would cut the body into rings: its rim is a row of scales instead.
"""

import math

from style import CREAM, GOLD, INK, ORANGE, OUTLINE, PINK, RED, WHITE, crescent, gloss, inked, mix
from svg import circle, clipped, ellipse, group, line, linear, oval_d, path, place, polar, radial

BODY_SLICES = range(1, 19)
TAIL_SLICES = range(19, 23)
WIDEST_FULL_SLICE = 9

_EDGE = "#701428"
_SCALE_EDGE = "#a52f10"
_THROAT = "#5c1238"
_AXIS = 3  # the slim body lies this far below the centre, to leave room for the back fin

# Half the height of each slim slice.
_SLIM = (31.5, 32.2, 32.6, 32.6, 32.2, 31.4, 30.3, 28.9, 27.2, 25.2, 23, 20.5, 17.9, 15.3, 12.8, 10.6,
         9, 8)
# The radii change by the most that a slice lags on an axis, so the widest slice stays the
# silhouette while the ball rises, and the ball seems to turn its face the way it goes.
_FULL = tuple(123 - 6.2 * abs(number - WIDEST_FULL_SLICE) for number in BODY_SLICES)
# How many spikes an inflated slice has, their length and half their width.
_SPIKES = {3: (10, 12, 6), 6: (13, 17, 8), 9: (18, 28, 11), 13: (9, 22, 9), 16: (7, 20, 8)}
_BACK_FIN_TOP = {6: -33, 7: -35.5, 8: -36, 9: -35, 10: -32.5, 11: -28.5, 12: -23}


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
    """The slices grow taller and narrower at the waist: side by side, a forked fin."""
    step = number - TAIL_SLICES[0]
    reach, waist = ((13, 6.5), (20, 6), (26, 5), (31, 2))[step]
    shoulder = reach * 0.62
    right = (f"M0 {-reach} C4.5 {-reach} 6.5 {-shoulder - 4:.1f} 6.5 {-shoulder:.1f} "
             f"S{waist} -4 {waist} 0 S6.5 {shoulder - 4:.1f} 6.5 {shoulder:.1f} S4.5 {reach} 0 {reach} ")
    left = (f"S-6.5 {shoulder + 4:.1f} -6.5 {shoulder:.1f} S{-waist} 4 {-waist} 0 "
            f"S-6.5 {-shoulder + 4:.1f} -6.5 {-shoulder:.1f} S-4.5 {-reach} 0 {-reach} Z")
    middle = mix(RED.base, RED.dark, 0.3)
    web = linear(RED.light, RED.base, middle, RED.base, RED.light, start=(0, -32), end=(0, 32),
                 absolute=True)
    return place(_fin_slice(right + left, web), y=_AXIS)


def fin():
    """The right fin, its root on the origin."""
    d = ("M2 0 C8 -4 16 -7.4 24 -7.3 C29 -7.2 30.5 -4.4 28 -2.4 C31 -1 31 2 27.4 2.8 "
         "C28.6 5.6 26 7.4 21 7.3 C14 7.2 7 4.5 2 0 Z")
    rays = line("M10 -0.6 Q19 -2.8 28 -2.4 M10 1 Q19 3 27.4 2.8", RED.dark, 1)
    return inked(d, linear(RED.base, RED.base, RED.light, end=(1, 0)), rays,
                 gloss(21, -5, 5, 1.1, rotate=-8), outline=1.6)


def _edged(d, fill, *details, ink, width, opacity):
    """Unlike `inked`, the line lies wholly outside the shape, on whatever is behind it."""
    return group(line(d, ink, 2 * width, opacity=opacity), path(d, fill=fill),
                 clipped(d, *details) if details else "")


def _fin_slice(d, fill):
    return _edged(d, fill, ink=_EDGE, width=1.3, opacity=0.7)


def _scaly_d(rx, ry, staggered):
    """An oval whose rim is a row of scales."""
    count = 16

    def rim(position, outwards):
        x, y = polar(1, (position + staggered / 2) * 360 / count)
        return f"{x * (rx + outwards):.2f} {_AXIS + y * (ry + outwards):.2f}"

    bulge = ry / 11
    return f"M{rim(0, -bulge)} " + " ".join(
        f"C{rim(index + 0.15, bulge / 3)} {rim(index + 0.85, bulge / 3)} {rim(index + 1, -bulge)}"
        for index in range(count)) + " Z"


def _slim_slice(number):
    ry = _SLIM[number - 1]
    rx = ry * (1.3 - 0.022 * (number - 1))
    depth = (number - 1) / len(_SLIM)
    stops = ((0, ORANGE.base), (0.3, mix(ORANGE.base, GOLD.base, 0.6)), (0.58, GOLD.base),
             (0.72, CREAM.base), (0.86, CREAM.base), (1, CREAM.dark))
    skin = linear(*((offset, mix(colour, ORANGE.dark, 0.45 * depth)) for offset, colour in stops))
    if number == 1:
        return _edged(oval_d(0, _AXIS, rx, ry), skin, ink=INK, width=OUTLINE, opacity=1)

    back_fin = ""
    if number in _BACK_FIN_TOP:
        back_fin = _fin_slice(oval_d(0, _BACK_FIN_TOP[number] + 14, 6.5, 14),
                              linear(RED.light, RED.base, RED.dark))
    return back_fin + _edged(_scaly_d(rx, ry, staggered=number % 2), skin, ink=_SCALE_EDGE, width=0.9,
                             opacity=0.7)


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
    belly = radial((0, CREAM.base, 1), (0.5, CREAM.base, 0.95), (1, CREAM.base, 0))
    shade = radial((0.7, ORANGE.dark, 0), (1, ORANGE.dark, 0.35 + behind), centre=(0, 0),
                   radius=ball, absolute=True)
    d = oval_d(0, 0, radius, radius)
    disc = _edged(d, skin, ellipse(0, 95, 150, 105, fill=belly), path(d, fill=shade), ink=INK,
                  width=OUTLINE, opacity=1 if number >= WIDEST_FULL_SLICE else 0)
    return disc + _spikes(number, radius)


def _spikes(number, radius):
    """Spikes stand on a slice's rim; the nearer the face, the more they point at the viewer."""
    if number not in _SPIKES:
        return ""
    count, length, half = _SPIKES[number]
    sides = (f"M0 {-half} Q{length * 0.6:.1f} {-half * 0.7:.1f} {length - 1} -1.6 "
             f"Q{length + 0.8} 0 {length - 1} 1.6 Q{length * 0.6:.1f} {half * 0.7:.1f} 0 {half}")
    d = f"{sides} Q{-half * 0.8:.1f} 0 0 {-half} Z"
    spike = group(
        place(path(d, fill=ORANGE.dark, opacity=0.3), x=-1.5, scale=1.08),
        path(d, fill=linear((0, ORANGE.light), (0.5, CREAM.base), (1, WHITE), end=(1, 0))),
        line(sides, INK, OUTLINE))
    angles = (-90 + (index + number % 4 / 4) * 360 / count for index in range(count))
    return group(*(place(place(spike, x=radius - 5), rotate=angle) for angle in angles))


def _startled_face():
    brow = line("M-14 3 Q-2 -6 13 -3", _EDGE, 4)
    cheek = line("M20 14 Q13 29 22 44", ORANGE.dark, 2, opacity=0.7)
    return group(
        gloss(0, -62, 17, 7, opacity=0.5),
        _blush(-50, 22, 23), _blush(50, 22, 23), cheek, place(cheek, mirror=True),
        _eye(-33, -22, 25, 7.5, 5), _eye(33, -22, 25, 7.5, 5),
        place(brow, x=-37, y=-57, rotate=-10), place(brow, x=37, y=-57, rotate=10, mirror=True))


def _gasp():
    lips = oval_d(0, 29, 13, 16)
    return group(
        inked(lips, linear(RED.light, RED.base), crescent(lips, RED.dark, -1, -2.5, 0.6),
              gloss(-4, 17.5, 4.5, 1.8, rotate=-25)),
        inked(oval_d(0, 29.5, 6, 8.5), _THROAT, ellipse(0, 38, 6, 4.5, fill=PINK.base), outline=1.4))
