"""Bakes the game's pictures and sounds into resources/."""

import argparse
import importlib
import pkgutil
import subprocess
import sys
from pathlib import Path

from baker.output import bake_picture, bake_sheet

ART = Path(__file__).resolve().parent
RESOURCES = ART.parent / "resources"
SOUND = "sound"


def drawing_modules():
    return [module.name for module in pkgutil.iter_modules([str(ART / "sheets")])]


def bake_module(name, resources):
    module = importlib.import_module(f"sheets.{name}")
    for sheet in getattr(module, "SHEETS", []):
        width, height = bake_sheet(sheet, resources)
        print(f"{sheet.path}: {len(sheet.frames)} frames in {width} x {height}")
    for picture in getattr(module, "PICTURES", []):
        bake_picture(picture, resources)
        print(f"{picture.path}: {picture.width} x {picture.height}")


def main():
    known = drawing_modules() + [SOUND]
    parser = argparse.ArgumentParser(prog="bake-art", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help=f"what to bake (default: everything): {', '.join(known)}")
    parser.add_argument("--pictures-to", type=Path, default=RESOURCES, metavar="FOLDER",
                        help="write the pictures there instead of into resources/")
    options = parser.parse_args()
    for name in options.names:
        if name not in known:
            parser.error(f"nothing is called {name!r}; choose from {', '.join(known)}")

    for name in options.names or known:
        if name == SOUND:
            subprocess.run([sys.executable, ART / "sound" / "bake.py"], check=True)
        else:
            bake_module(name, options.pictures_to)


if __name__ == "__main__":
    main()
