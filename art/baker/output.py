"""Writes sheets, their descriptions and loose pictures."""

import json
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from .model import SUFFIXES
from .pack import pack
from .render import render, save_png, shrink

# Frames are rendered once, at the largest resolution; the others are reductions of it.
MASTER_SCALE = max(SUFFIXES)


def bake_picture(picture, resources):
    for scale in picture.scales:
        save_png(render(picture, scale), _png_path(resources, picture, scale), picture.quantized)


def bake_sheet(sheet, resources):
    """Writes the sheet at every resolution with its description, and returns its size."""
    # The game's frame numbers follow the order of the names as PNG file names.
    frames = sorted(sheet.frames, key=lambda frame: f"{frame.name}.png".encode())
    with ThreadPoolExecutor() as pool:
        images = list(pool.map(lambda frame: render(frame, MASTER_SCALE), frames))
    boxes = [_kept_box(frame, image, sheet.trimmed) for frame, image in zip(frames, images)]
    corners, size = pack([(right - left, bottom - top) for left, top, right, bottom in boxes])

    master = Image.new("RGBA", _in_pixels(size))
    for image, box, corner in zip(images, boxes, corners):
        master.paste(image.crop(_in_pixels(box)), _in_pixels(corner))
    for scale in SUFFIXES:
        save_png(shrink(master, MASTER_SCALE // scale), _png_path(resources, sheet, scale),
                 sheet.quantized)

    description = {
        "sheet": {
            "frames": [_record(*placed, sheet.trimmed) for placed in zip(frames, boxes, corners)],
            "sheetContentWidth": size[0],
            "sheetContentHeight": size[1],
        },
        "frameIndex": {frame.name: number for number, frame in enumerate(frames, start=1)},
    }
    (resources / f"{sheet.path}.json").write_text(json.dumps(description, indent=2) + "\n")
    return size


def _kept_box(frame, image, trimmed):
    """The part of the frame that goes on the sheet: left, top, right, bottom in whole units."""
    drawn = image.getchannel("A").getbbox()
    if drawn is None:
        raise ValueError(f"frame {frame.name!r} came out empty")
    if not trimmed:
        return 0, 0, frame.width, frame.height
    left, top, right, bottom = drawn
    round_up = MASTER_SCALE - 1
    return tuple(edge // MASTER_SCALE for edge in (left, top, right + round_up, bottom + round_up))


def _record(frame, box, corner, trimmed):
    left, top, right, bottom = box
    record = {"x": corner[0], "y": corner[1], "width": right - left, "height": bottom - top}
    if trimmed:
        record.update(sourceX=left, sourceY=top, sourceWidth=frame.width, sourceHeight=frame.height)
    return record


def _in_pixels(units):
    return tuple(value * MASTER_SCALE for value in units)


def _png_path(resources, drawing, scale):
    return resources / f"{drawing.path}{SUFFIXES[scale]}.png"
