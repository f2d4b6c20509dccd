"""Lays rectangles out on a sheet."""

PADDING = 2  # empty units around every frame, so that filtering never reaches a neighbour
MAX_SIDE = 1024  # 4096 pixels at the largest resolution, which every graphics driver takes


def pack(sizes):
    """Returns the top-left corner for each (width, height), and the size of the sheet."""
    narrowest = max(width for width, _ in sizes) + 2 * PADDING
    layouts = (_shelve(sizes, limit) for limit in range(narrowest, MAX_SIDE + 1))
    fitting = [(corners, size) for corners, size in layouts if size[1] <= MAX_SIDE]
    if not fitting:
        raise ValueError(f"the frames do not fit on a sheet of {MAX_SIDE} x {MAX_SIDE}")
    return min(fitting, key=lambda layout: layout[1][0] * layout[1][1])


def _shelve(sizes, width_limit):
    """Fills rows from left to right, the tallest rectangles first."""
    corners = [None] * len(sizes)
    x = y = PADDING
    right = bottom = 0
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + PADDING > width_limit:
            x, y = PADDING, bottom
        corners[index] = (x, y)
        x += width + PADDING
        right, bottom = max(right, x), max(bottom, y + height + PADDING)
    return corners, (right, bottom)
