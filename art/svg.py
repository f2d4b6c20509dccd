"""SVG markup as plain strings.

Keyword arguments become attributes (`stroke_width` is written `stroke-width`). A gradient is an
ordinary value for `fill` or `stroke`: the element that uses one carries its definition along.
"""

import hashlib
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Definition:
    """A gradient, clip path or filter. Its id comes from its content, so repeats do no harm."""

    id: str
    markup: str


def element(tag, *children, **attributes):
    definitions = written = ""
    for name, value in attributes.items():
        if isinstance(value, Definition):
            definitions += value.markup
            value = f"url(#{value.id})"
        if value is not None:
            written += f' {name.replace("_", "-")}="{_text(value)}"'
    return f"{definitions}<{tag}{written}>{''.join(children)}</{tag}>"


def define(tag, *children, **attributes):
    id_ = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    return Definition(id_, element(tag, *children, id=id_, **attributes))


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(d, **attributes):
    return element("path", d=d, **attributes)


def line(d, colour, width, **attributes):
    """A path drawn with a round pen."""
    return path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **attributes)


def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def place(*children, x=0, y=0, scale=1, rotate=0, mirror=False):
    """Mirrors, scales and turns the children about their origin, then moves that to (x, y)."""
    x_scale = -scale if mirror else scale
    return group(*children, transform=f"translate({x:g} {y:g}) rotate({rotate:g}) "
                                      f"scale({x_scale:g} {scale:g})")


def clipped(d, *children):
    return group(*children, clip_path=define("clipPath", path(d)))


def blurred(radius, *children, **attributes):
    blur = define("filter", element("feGaussianBlur", stdDeviation=radius),
                  x="-100%", y="-100%", width="300%", height="300%",
                  color_interpolation_filters="sRGB")
    return group(*children, filter=blur, **attributes)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom by default.

    A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity). Points are
    fractions of the shape's box or, with `absolute`, coordinates of the drawing.
    """
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and points as for `linear`."""
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def polar(radius, degrees):
    """The point at that angle, clockwise from the right."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polygon_d(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + " Z"


def oval_d(x, y, rx, ry):
    arc = f"A{rx:.2f} {ry:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f} {arc} {x + rx:.2f} {y:.2f} {arc} {x - rx:.2f} {y:.2f} Z"


def rounded_d(x, y, width, height, radius):
    right, bottom, arc = x + width, y + height, f"A{radius:g} {radius:g} 0 0 1"
    return (f"M{x + radius:g} {y:g} H{right - radius:g} {arc} {right:g} {y + radius:g} "
            f"V{bottom - radius:g} {arc} {right - radius:g} {bottom:g} "
            f"H{x + radius:g} {arc} {x:g} {bottom - radius:g} "
            f"V{y + radius:g} {arc} {x + radius:g} {y:g} Z")


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour,
                      stop_opacity=opacity[0] if opacity else None)


def _text(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)
