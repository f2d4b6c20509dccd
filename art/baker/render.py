"""SVG markup to pixels, and pixels to PNG files."""

import io
import subprocess

from PIL import Image


def render(drawing, scale):
    """Renders a Frame or a Picture at `scale` pixels a unit."""
    document = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{drawing.width * scale}" height="{drawing.height * scale}" '
        f'viewBox="0 0 {drawing.width} {drawing.height}">{drawing.svg}</svg>'
    )
    png = _pipe(["rsvg-convert"], document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def shrink(image, factor):
    """Averages with premultiplied alpha, so that edges take no colour from empty pixels."""
    return image if factor == 1 else image.convert("RGBa").reduce(factor).convert("RGBA")


def save_png(image, path, quantized):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=1 if quantized else 9)
    png = buffer.getvalue()
    if quantized:
        png = _pipe(["pngquant", "--strip", "--nofs", "--speed", "1", "-"], png)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def _pipe(command, data):
    # One thread, because pngquant's palette depends on the order in which its threads finish.
    one_thread = ["env", "OMP_NUM_THREADS=1"]
    return subprocess.run(one_thread + command, input=data, stdout=subprocess.PIPE,
                          check=True).stdout
